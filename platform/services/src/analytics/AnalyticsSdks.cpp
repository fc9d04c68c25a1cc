#include "services/analytics/AnalyticsSdks.h"

#include <optional>

#include "foundation/Replaceable.h"
#include "services/analytics/LoggingAppEvents.h"
#include "services/analytics/LoggingCrashlytics.h"
#include "services/analytics/LoggingFirebaseAnalytics.h"
#include "services/analytics/LoggingTenjin.h"

namespace services {
namespace {

foundation::Replaceable<std::optional<AnalyticsSdks>>& installed() {
    static foundation::Replaceable<std::optional<AnalyticsSdks>> slot;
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
    return *installed().currentOr(&live);
}

AnalyticsSdks AnalyticsSdks::install(AnalyticsSdks sdks) {
    auto previous = installed().replace(std::move(sdks));
    return previous ? std::move(*previous) : live();
}

}  // namespace services
