/*
 * Builds the one live analytics instance on first use and hands it out by reference, with its
 * drains in the order listed.
 */
#include "world/AnalyticsLive.h"

#include "analytics/TraceAnalytics.h"
#include "analytics_drains/FacebookAnalyticsDrain.h"
#include "analytics_drains/FirebaseAnalyticsDrain.h"
#include "analytics_drains/TenjinAnalyticsDrain.h"
#include "world/YandexMetricaAnalyticsDrain.h"

namespace vistrel {

const std::shared_ptr<analytics::Analytics>& liveAnalytics() {
    using analytics::TenjinAnalyticsDrain;
    // Allocated with new and never deleted, so the returned reference stays valid even during
    // static destruction; the function-local static is initialised once, thread-safely.
    static const auto* live =
        new std::shared_ptr<analytics::Analytics>(std::make_shared<analytics::Analytics>(
            foundation::UserDefaults::standard(),
            std::vector<std::shared_ptr<analytics::AnalyticsDrain>>{
                std::make_shared<analytics::FirebaseAnalyticsDrain>(),
                std::make_shared<analytics::FacebookAnalyticsDrain>(false),
                std::make_shared<TenjinAnalyticsDrain>(
                    TenjinAnalyticsDrain::PurchasesTrackingMode::transaction, 1),
                std::make_shared<YandexMetricaAnalyticsDrain>(),
                std::make_shared<analytics::TraceAnalytics>(),
            }));
    return *live;
}

}  // namespace vistrel
