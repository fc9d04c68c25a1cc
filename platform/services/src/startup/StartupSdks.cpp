#include "services/startup/StartupSdks.h"

#include <optional>

#include "foundation/Replaceable.h"
#include "services/metrica/LoggingYandexMetrica.h"
#include "services/startup/LoggingFacebookCore.h"
#include "services/startup/LoggingFirebaseApp.h"
#include "services/tracking/StoredTrackingAuthorization.h"

namespace services {
namespace {

foundation::Replaceable<std::optional<StartupSdks>>& installed() {
    static foundation::Replaceable<std::optional<StartupSdks>> slot;
    return slot;
}

}  // namespace

StartupSdks StartupSdks::logging(std::shared_ptr<SdkEventLog> log,
                                 std::shared_ptr<foundation::UserDefaults> store) {
    return StartupSdks{std::make_shared<LoggingFirebaseApp>(log), std::make_shared<LoggingFacebookCore>(log),
                       std::make_shared<LoggingYandexMetrica>(log),
                       std::make_shared<StoredTrackingAuthorization>(std::move(store))};
}

StartupSdks StartupSdks::live() {
    static const StartupSdks sdks = logging(SdkEventLog::standard(), foundation::UserDefaults::standard());
    return sdks;
}

StartupSdks StartupSdks::current() {
    return *installed().currentOr(&live);
}

std::optional<StartupSdks> StartupSdks::install(std::optional<StartupSdks> sdks) {
    return installed().replace(std::move(sdks));
}

}  // namespace services
