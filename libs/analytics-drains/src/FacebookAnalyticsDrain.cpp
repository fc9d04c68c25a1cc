/*
 * Sends plain events to App Events as they are. While tracksPurchases_ is set, it also sends each
 * purchase as a double price with the locale's currency code, or the empty text when the locale
 * has none. Other event kinds, and a missing App Events SDK, send nothing.
 */
#include "analytics_drains/FacebookAnalyticsDrain.h"

#include "services/analytics/AnalyticsSdks.h"

namespace analytics {

void FacebookAnalyticsDrain::log(const AnalyticsEvent& event) {
    if (const auto* plain = event.asPlain()) {
        if (auto appEvents = services::AnalyticsSdks::current().appEvents)
            appEvents->logEvent(plain->name, plain->params);
    } else if (const auto* purchase = event.asPurchase()) {
        if (!tracksPurchases_) return;
        if (auto appEvents = services::AnalyticsSdks::current().appEvents) {
            appEvents->logPurchase(purchase->price.toDouble(), purchase->locale.currencyCode.value_or(""),
                                   purchase->params);
        }
    }
}

}  // namespace analytics
