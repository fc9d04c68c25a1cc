#include "services/analytics/AnalyticsSdks.h"

#include <optional>

#include "InstalledSlot.h"
#include "services/analytics/LoggingAppEvents.h"
#include "services/analytics/LoggingCrashlytics.h"
#include "services/analytics/LoggingFirebaseAnalytics.h"
#include "services/analytics/LoggingTenjin.h"

namespace services {
namespace {

InstalledSlot<std::optional<AnalyticsSdks>>& installed() {
    static InstalledSlot<std::optional<AnalyticsSdks>> slot;
    return slot;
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
    return *installed().get(&live);
}

AnalyticsSdks AnalyticsSdks::install(AnalyticsSdks sdks) {
    auto previous = installed().exchange(std::move(sdks));
    return previous ? std::move(*previous) : live();
}

}  // namespace services
