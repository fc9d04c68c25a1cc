#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analytics/HistoryAnalytics.h"
#include "core/ScreenDensity.h"
#include "core/VisionTestQuestion.h"
#include "foundation/ScopedReplacement.h"
#include "foundation/UserDefaults.h"
#include "fundrel_ui/Target.h"
#include "haptics/HapticBackend.h"
#include "services/tracking/StoredTrackingAuthorization.h"
#include "testsupport/TemporaryFolder.h"
#include "world/AppWorld.h"
#include "world/Settings.h"

namespace testsupport {

// The application's world for screen and whole-app tests, handed to the screens as the launch
// hands its world down (it is not the process's world unless a test installs it, as the launch
// does, in AppWorld::slot()): preferences in a temporary folder (or in a file the test keeps from one world
// to the next, as from one start of the application to the next), analytics kept in a history, haptics and
// sounds recorded instead of felt and heard, the remote settings at their defaults and the network reachable.
// Everything it puts in a slot, and every slot the live services fill, is as before when it ends.
class FakeWorld {
    // Declared first so that it goes last, after everything that writes into it.
    TemporaryFolder folder_;

public:
    explicit FakeWorld(std::optional<std::filesystem::path> preferencesFile = std::nullopt);
    ~FakeWorld();
    FakeWorld(const FakeWorld&) = delete;
    FakeWorld& operator=(const FakeWorld&) = delete;

    // The live look-ups the launch installs (vistrel::installLiveServices()): letter sizes from the
    // host's screen, the question tables' words from the strings table, the tracking prompt.
    void installLiveServices();

    // What a user heard and felt since the world began or since clear(), in order:
    // the sounds as file names without extension ("click"),
    std::vector<std::string> sounds() const;
    // the haptic signals as "impact(light)", "notification(success)", "selection prepare", ...
    std::vector<std::string> haptics() const;
    // and both together, as "haptic impact(light)" and "sound click".
    std::vector<std::string> feedback() const;
    void clear();

    // The store the preferences are kept in.
    const std::shared_ptr<foundation::UserDefaults>& defaults() const { return defaults_; }

    std::shared_ptr<vistrel::Settings> settings;
    std::shared_ptr<analytics::HistoryAnalytics> analytics;
    std::shared_ptr<vistrel::AppWorld> world;

private:
    struct Feedback;
    class RecordingBackend;

    std::shared_ptr<Feedback> feedback_;
    std::shared_ptr<foundation::UserDefaults> defaults_;
    foundation::ScopedReplacement<std::shared_ptr<haptics::HapticBackend>> hapticBackend_;
    // Whatever world a test installs or makes meanwhile goes with it.
    foundation::ScopedReplacement<std::shared_ptr<vistrel::AppWorld>> installedWorld_;
    foundation::ScopedReplacement<vistrel::ScreenDensity::Lookup> screenDensity_;
    foundation::ScopedReplacement<vistrel::VisionTestQuestion::AnswerWordsLookup> answerWords_;
    foundation::ScopedReplacement<services::StoredTrackingAuthorization::Prompt> trackingPrompt_;
    foundation::ScopedReplacement<std::optional<fundrel_ui::Target>> target_;
};

}  // namespace testsupport
