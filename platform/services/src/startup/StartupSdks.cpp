#include "services/startup/StartupSdks.h"

#include "services/metrica/LoggingYandexMetrica.h"
#include "services/startup/LoggingFacebookCore.h"
#include "services/startup/LoggingFirebaseApp.h"
#include "services/tracking/StoredTrackingAuthorization.h"

namespace services {

StartupSdks StartupSdks::logging(std::shared_ptr<SdkEventLog> log,
                                 std::shared_ptr<foundation::UserDefaults> store) {
    return StartupSdks{std::make_shared<LoggingFirebaseApp>(log), std::make_shared<LoggingFacebookCore>(log),
                       std::make_shared<LoggingYandexMetrica>(log),
                       std::make_shared<StoredTrackingAuthorization>(std::move(store))};
}

StartupSdks StartupSdks::live() {
    // Built on the first call and copied out afterwards, so every live() caller shares the same
    // objects.
    static const StartupSdks sdks = logging(SdkEventLog::standard(), foundation::UserDefaults::standard());
    return sdks;
}

StartupSdks StartupSdks::current() {
    return *slot().currentOr(&live);
}

foundation::Replaceable<std::optional<StartupSdks>>& StartupSdks::slot() {
    static foundation::Replaceable<std::optional<StartupSdks>> sdks;
    return sdks;
}

}  // namespace services
