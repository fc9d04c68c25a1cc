/*
 * Binds each stored preference to its key in the given user defaults. The three switches default
 * to on, onboarding defaults to false, and finished tests default to an empty set stored as bytes
 * through FinishedTestsCoding. All five storages share the same defaults object.
 */
#include "world/Settings.h"

#include "fundrel/DataUserDefaultsStorage.h"
#include "fundrel/StandardUserDefaultsStorage.h"
#include "world/FinishedTestsCoding.h"

namespace vistrel {

Settings::Settings(std::shared_ptr<foundation::UserDefaults> defaults)
    : vibrationOn(true, vibrationOnKey, fundrel::StandardUserDefaultsStorage(defaults)),
      musicOn(true, musicOnKey, fundrel::StandardUserDefaultsStorage(defaults)),
      soundFxOn(true, soundFxOnKey, fundrel::StandardUserDefaultsStorage(defaults)),
      isOnboard(false, isOnboardKey, fundrel::StandardUserDefaultsStorage(defaults)),
      finishedTests({}, finishedTestsKey,
                    fundrel::DataUserDefaultsStorage<std::set<VisionTest>>(
                        &FinishedTestsCoding::encode, &FinishedTestsCoding::decode, defaults)) {}

}  // namespace vistrel
