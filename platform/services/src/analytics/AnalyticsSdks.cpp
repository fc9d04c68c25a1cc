#include "services/analytics/AnalyticsSdks.h"

#include <mutex>
#include <optional>

#include "services/analytics/LoggingAppEvents.h"
#include "services/analytics/LoggingCrashlytics.h"
#include "services/analytics/LoggingFirebaseAnalytics.h"
#include "services/analytics/LoggingTenjin.h"

namespace services {
namespace {

std::mutex& installedMutex() {
    static std::mutex mutex;
    return mutex;
}

std::optional<AnalyticsSdks>& installedSlot() {
    static std::optional<AnalyticsSdks> installed;
    return installed;
}

}  // namespace

AnalyticsSdks AnalyticsSdks::logging(std::shared_ptr<SdkEventLog> log) {
    return AnalyticsSdks{std::make_shared<LoggingFirebaseAnalytics>(log),
                         std::make_shared<LoggingCrashlytics>(log), std::make_shared<LoggingAppEvents>(log),
                         std::make_shared<LoggingTenjin>(log)};
}

AnalyticsSdks AnalyticsSdks::live() {
    static const AnalyticsSdks sdks = logging(SdkEventLog::standard());
    return sdks;
}

AnalyticsSdks AnalyticsSdks::current() {
    std::lock_guard lock(installedMutex());
    auto& installed = installedSlot();
    if (!installed) installed = live();
    return *installed;
}

AnalyticsSdks AnalyticsSdks::install(AnalyticsSdks sdks) {
    std::lock_guard lock(installedMutex());
    auto& installed = installedSlot();
    AnalyticsSdks previous = installed ? std::move(*installed) : live();
    installed = std::move(sdks);
    return previous;
}

}  // namespace services
