/*
 * Builds the analytics SDK set in which each of the four recorders writes to one SDK event log,
 * and picks the set in use: what the slot holds, with live() as the fallback.
 */
#include "services/analytics/AnalyticsSdks.h"

#include "services/analytics/LoggingAppEvents.h"
#include "services/analytics/LoggingCrashlytics.h"
#include "services/analytics/LoggingFirebaseAnalytics.h"
#include "services/analytics/LoggingTenjin.h"

namespace services {

AnalyticsSdks AnalyticsSdks::logging(std::shared_ptr<SdkEventLog> log) {
    return AnalyticsSdks{std::make_shared<LoggingFirebaseAnalytics>(log),
                         std::make_shared<LoggingCrashlytics>(log), std::make_shared<LoggingAppEvents>(log),
                         std::make_shared<LoggingTenjin>(log)};
}

AnalyticsSdks AnalyticsSdks::live() {
    // Made on the first call over the standard log; every later call returns the same set.
    static const AnalyticsSdks sdks = logging(SdkEventLog::standard());
    return sdks;
}

AnalyticsSdks AnalyticsSdks::current() {
    return *slot().currentOr(&live);
}

foundation::Replaceable<std::optional<AnalyticsSdks>>& AnalyticsSdks::slot() {
    static foundation::Replaceable<std::optional<AnalyticsSdks>> sdks;
    return sdks;
}

}  // namespace services
