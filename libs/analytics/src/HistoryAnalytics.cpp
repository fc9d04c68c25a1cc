/*
 * An Analytics that records each event it is given in events, skipping the switch, the one-shot
 * gate and the drains.
 */
#include "analytics/HistoryAnalytics.h"

namespace analytics {

HistoryAnalytics::HistoryAnalytics(std::shared_ptr<foundation::UserDefaults> storage)
    : Analytics(std::move(storage), {}) {}

void HistoryAnalytics::log(const AnalyticsEvent& event) {
    events.push_back(event);
}

}  // namespace analytics
