#pragma once

#include <memory>
#include <set>

#include "core/VisionTest.h"
#include "foundation/UserDefaults.h"
#include "fundrel/Published.h"

namespace vistrel {

// The user's preferences and progress, each a published property kept under its own key of the
// user-defaults store: a stored value wins over the default at start, and every assignment is
// stored. Used on the main thread.
class Settings {
public:
    static constexpr const char* vibrationOnKey = "vibration-on";
    static constexpr const char* musicOnKey = "music-on";
    static constexpr const char* soundFxOnKey = "sound-fx-on";
    static constexpr const char* isOnboardKey = "is-onboard";
    static constexpr const char* finishedTestsKey = "finished-tests";

    explicit Settings(
        std::shared_ptr<foundation::UserDefaults> defaults = foundation::UserDefaults::standard());
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;

    fundrel::Published<bool> vibrationOn;
    fundrel::Published<bool> musicOn;
    fundrel::Published<bool> soundFxOn;
    fundrel::Published<bool> isOnboard;
    // Stored as encoded data (FinishedTestsCoding).
    fundrel::Published<std::set<VisionTest>> finishedTests;
};

}  // namespace vistrel
