#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analytics/HistoryAnalytics.h"
#include "foundation/UserDefaults.h"
#include "haptics/HapticBackend.h"
#include "haptics/RecordingHapticBackend.h"
#include "reactive/Just.h"
#include "testsupport/TemporaryFolder.h"
#include "world/AppWorld.h"

namespace vistrel::testing {

// A world of a scene test's own, installed as AppWorld::shared() while it lives: preferences in a
// temporary folder (or in a file the test keeps across worlds, as across launches), haptics and
// sounds recorded, analytics kept in a history.
class SceneWorld {
    // Declared first so that it goes last, after everything that writes into it.
    testsupport::TemporaryFolder folder_;

public:
    explicit SceneWorld(std::optional<std::filesystem::path> preferencesFile = std::nullopt) {
        defaults_ = std::make_shared<foundation::UserDefaults>(
            preferencesFile.value_or(folder_ / "user-defaults.json"));
        settings = std::make_shared<Settings>(defaults_);
        analytics = std::make_shared<analytics::HistoryAnalytics>(defaults_);
        previousHaptics_ = haptics::HapticBackend::setCurrent(hapticsLog);

        auto sounds = sounds_;
        Sounds recorder{
            [] {},
            [](float) {},
            [sounds](const Sound& sound) {
                sounds->push_back(std::filesystem::path(sound.path).stem().string());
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
        auto preferences = settings;
        world = std::make_shared<AppWorld>(
            Clock::live(),
            std::make_shared<Haptics>([preferences] { return preferences->vibrationOn.value(); }), recorder,
            settings, remote, ThirdParty::make(ThirdPartyKeys{}), analytics, network);
        AppWorld::setShared(world);
    }
    ~SceneWorld() {
        AppWorld::setShared(nullptr);
        haptics::HapticBackend::setCurrent(previousHaptics_);
        world.reset();
    }
    SceneWorld(const SceneWorld&) = delete;
    SceneWorld& operator=(const SceneWorld&) = delete;

    // The store the preferences are kept in.
    const std::shared_ptr<foundation::UserDefaults>& defaults() const { return defaults_; }
    // The file names (without extension) of the sounds played so far, in order.
    const std::vector<std::string>& sounds() const { return *sounds_; }
    // The haptic signals so far, as "impact(light)", "notification(success)", ...
    std::vector<std::string> haptics() const {
        std::vector<std::string> out;
        for (const auto& signal : hapticsLog->signals()) out.push_back(signal.description());
        return out;
    }
    void clear() {
        sounds_->clear();
        hapticsLog->clear();
    }

    std::shared_ptr<Settings> settings;
    std::shared_ptr<analytics::HistoryAnalytics> analytics;
    std::shared_ptr<haptics::RecordingHapticBackend> hapticsLog =
        std::make_shared<haptics::RecordingHapticBackend>();
    std::shared_ptr<AppWorld> world;

private:
    std::shared_ptr<foundation::UserDefaults> defaults_;
    std::shared_ptr<std::vector<std::string>> sounds_ = std::make_shared<std::vector<std::string>>();
    std::shared_ptr<haptics::HapticBackend> previousHaptics_;
};

}  // namespace vistrel::testing
