#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "analytics/Analytics.h"
#include "foundation/ScopedReplacement.h"
#include "foundation/UserDefaults.h"
#include "haptics/HapticBackend.h"
#include "reactive/Just.h"
#include "testsupport/TemporaryFolder.h"
#include "world/AppWorld.h"

namespace vistrel::testing {

// The application's world for kit tests, installed as AppWorld::shared() for the test's length:
// preferences in a temporary folder, and sounds and haptics that write into one call log
// ("haptic ..." and "sound <file name>") so a test sees what a user would hear and feel, in order.
class KitWorld {
    // Declared first so that it goes last, after everything that writes into it.
    testsupport::TemporaryFolder folder_;

public:
    KitWorld() {
        auto defaults = std::make_shared<foundation::UserDefaults>(folder_ / "user-defaults.json");
        settings_ = std::make_shared<Settings>(defaults);
        auto log = log_;
        Sounds sounds{
            [] {},
            [](float) {},
            [log](const Sound& sound) {
                log->push_back("sound " + std::filesystem::path(sound.path).filename().string());
            },
            [](const Sound&) {},
        };
        AppRemoteSettingsClient remote{
            [] { return RemoteSettings{}; },
            [] {},
            [] { return reactive::Just(RemoteSettings{}); },
        };
        NetworkMonitor network{
            [] {},
            [] { return ReachabilityStatus::reachable; },
            [] { return reactive::Just(ReachabilityStatus::reachable); },
        };
        auto settings = settings_;
        auto analytics = std::make_shared<analytics::Analytics>(
            defaults, std::vector<std::shared_ptr<analytics::AnalyticsDrain>>{});
        world_ = std::make_shared<AppWorld>(
            Clock::live(),
            std::make_shared<vistrel::Haptics>([settings] { return settings->vibrationOn.value(); }), sounds,
            settings, remote, ThirdParty::make({}), analytics, network);
        installedWorld_.replace(world_);
    }
    KitWorld(const KitWorld&) = delete;
    KitWorld& operator=(const KitWorld&) = delete;

    Settings& settings() { return *settings_; }
    // What was played and felt since the last call.
    std::vector<std::string> calls() { return std::exchange(*log_, {}); }

private:
    using Log = std::shared_ptr<std::vector<std::string>>;
    class Haptics final : public haptics::HapticBackend {
    public:
        explicit Haptics(Log log) : log_(std::move(log)) {}
        void perform(const haptics::HapticSignal& signal) override {
            log_->push_back("haptic " + signal.description());
        }

    private:
        Log log_;
    };

    Log log_ = std::make_shared<std::vector<std::string>>();
    foundation::ScopedReplacement<std::shared_ptr<haptics::HapticBackend>> installedHaptics_{
        haptics::HapticBackend::slot(), std::make_shared<Haptics>(log_)};
    std::shared_ptr<Settings> settings_;
    std::shared_ptr<AppWorld> world_;
    foundation::ScopedReplacement<std::shared_ptr<AppWorld>> installedWorld_{AppWorld::slot()};
};

}  // namespace vistrel::testing
