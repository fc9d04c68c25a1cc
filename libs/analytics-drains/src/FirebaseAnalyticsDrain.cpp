#include "analytics_drains/FirebaseAnalyticsDrain.h"

#include <algorithm>

#include "services/analytics/AnalyticsSdks.h"

namespace analytics {
namespace {

std::string underscored(std::string text) {
    std::replace(text.begin(), text.end(), ' ', '_');
    return text;
}

}  // namespace

void FirebaseAnalyticsDrain::log(const AnalyticsEvent& event) {
    if (const auto* plain = event.asPlain()) {
        auto firebase = services::AnalyticsSdks::current().firebaseAnalytics;
        if (!firebase) return;
        // Keys that meet after the replacement ("A B" and "A_B") share one entry; walking in key order,
        // the later key wins, which is the one that already had the underscore.
        std::map<std::string, std::string> parameters;
        for (const auto& [key, value] : plain->params)
            parameters.insert_or_assign(underscored(key), underscored(value));
        firebase->logEvent(underscored(plain->name), parameters);
    } else if (const auto* failure = event.asError()) {
        auto crashlytics = services::AnalyticsSdks::current().crashlytics;
        if (!crashlytics) return;
        crashlytics->record(failure->error);
    }
}

}  // namespace analytics
