#include "services/startup/StartupSdks.h"

#include <mutex>
#include <optional>
#include <utility>

#include "services/metrica/LoggingYandexMetrica.h"
#include "services/startup/LoggingFacebookCore.h"
#include "services/startup/LoggingFirebaseApp.h"
#include "services/tracking/StoredTrackingAuthorization.h"

namespace services {
namespace {

std::mutex& installedMutex() {
    static std::mutex mutex;
    return mutex;
}

std::optional<StartupSdks>& installedSlot() {
    static std::optional<StartupSdks> installed;
    return installed;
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
    std::lock_guard lock(installedMutex());
    auto& installed = installedSlot();
    if (!installed) installed = live();
    return *installed;
}

std::optional<StartupSdks> StartupSdks::install(std::optional<StartupSdks> sdks) {
    std::lock_guard lock(installedMutex());
    return std::exchange(installedSlot(), std::move(sdks));
}

}  // namespace services
