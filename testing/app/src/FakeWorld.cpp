/*
 * Records the sounds and haptics that a test world plays in one shared, locked list instead of
 * playing them. The constructor makes the Feedback record first and hands it to a RecordingBackend
 * in the haptic slot and to the sound-playing function. It then builds the settings, analytics and
 * world over one preferences store. Each entry carries a haptic flag, so sounds() and haptics()
 * filter the list, while feedback() keeps both kinds in the order they arrived.
 */
#include "testsupport/FakeWorld.h"

#include <filesystem>
#include <mutex>
#include <utility>

#include "foundation/UserDefaults.h"
#include "reactive/Just.h"
#include "world/Haptics.h"
#include "world/LiveServices.h"

namespace testsupport {

// What was heard and felt, in order; written from whichever thread plays.
struct FakeWorld::Feedback {
    // One record per sound or haptic, kept in a single list so that the order across both kinds
    // survives.
    struct Entry {
        bool haptic;
        std::string text;
    };

    void add(bool haptic, std::string text) {
        std::lock_guard lock(mutex);
        entries.push_back({haptic, std::move(text)});
    }
    // Copies under the lock, so the caller gets a snapshot that later writes from a playing thread
    // do not change.
    std::vector<std::string> texts(bool haptic) const {
        std::lock_guard lock(mutex);
        std::vector<std::string> out;
        for (const auto& entry : entries)
            if (entry.haptic == haptic) out.push_back(entry.text);
        return out;
    }

    mutable std::mutex mutex;
    std::vector<Entry> entries;
};

class FakeWorld::RecordingBackend final : public haptics::HapticBackend {
public:
    explicit RecordingBackend(std::shared_ptr<Feedback> feedback) : feedback_(std::move(feedback)) {}
    void perform(const haptics::HapticSignal& signal) override { feedback_->add(true, signal.description()); }

private:
    std::shared_ptr<Feedback> feedback_;
};

// folder_ is declared before every other member, so it already exists when defaults_ builds its
// default path from it.
FakeWorld::FakeWorld(std::optional<std::filesystem::path> preferencesFile)
    : feedback_(std::make_shared<Feedback>()),
      defaults_(std::make_shared<foundation::UserDefaults>(
          preferencesFile.value_or(folder_ / "user-defaults.json"))),
      hapticBackend_(haptics::HapticBackend::slot(), std::make_shared<RecordingBackend>(feedback_)),
      installedWorld_(vistrel::AppWorld::slot()),
      screenDensity_(vistrel::ScreenDensity::lookupSlot()),
      answerWords_(vistrel::VisionTestQuestion::answerWordsSlot()),
      trackingPrompt_(services::StoredTrackingAuthorization::promptSlot()),
      target_(fundrel_ui::Target::slot()) {
    settings = std::make_shared<vistrel::Settings>(defaults_);
    analytics = std::make_shared<analytics::HistoryAnalytics>(defaults_);

    // A copy of the pointer for the sound function below to capture, so that function keeps the
    // record alive as long as it lives.
    auto feedback = feedback_;
    vistrel::Sounds sounds{
        [] {},
        [](float) {},
        [feedback](const vistrel::Sound& sound) {
            // Only the file's stem is kept: a sound at "sounds/click.wav" is recorded as "click".
            feedback->add(false, std::filesystem::path(sound.path).stem().string());
        },
        [](const vistrel::Sound&) {},
    };
    vistrel::AppRemoteSettingsClient remote{
        [] { return vistrel::RemoteSettings{}; },
        [] {},
        [] { return reactive::Just(vistrel::RemoteSettings{}); },
    };
    vistrel::NetworkMonitor network{
        [] {},
        [] { return vistrel::ReachabilityStatus::reachable; },
        [] { return reactive::Just(vistrel::ReachabilityStatus::reachable); },
    };
    auto preferences = settings;
    // The preference is read each time the lambda runs, so a test that switches vibration off
    // after construction changes what the lambda returns.
    auto haptics =
        std::make_shared<vistrel::Haptics>([preferences] { return preferences->vibrationOn.value(); });
    auto thirdParty = vistrel::ThirdParty::make(vistrel::ThirdPartyKeys{}, {remote, analytics, settings});
    world = std::make_shared<vistrel::AppWorld>(vistrel::Clock::live(), settings, haptics, sounds, remote,
                                                analytics, thirdParty, network);
}

FakeWorld::~FakeWorld() = default;

void FakeWorld::installLiveServices() {
    vistrel::installLiveServices();
}

std::vector<std::string> FakeWorld::sounds() const {
    return feedback_->texts(false);
}

std::vector<std::string> FakeWorld::haptics() const {
    return feedback_->texts(true);
}

// Reads the entries directly under the same lock instead of through texts(), which would split the
// two kinds apart.
std::vector<std::string> FakeWorld::feedback() const {
    std::lock_guard lock(feedback_->mutex);
    std::vector<std::string> out;
    for (const auto& entry : feedback_->entries)
        out.push_back((entry.haptic ? "haptic " : "sound ") + entry.text);
    return out;
}

void FakeWorld::clear() {
    std::lock_guard lock(feedback_->mutex);
    feedback_->entries.clear();
}

}  // namespace testsupport
