#pragma once

#include <memory>
#include <vector>

#include "analytics/Analytics.h"

namespace analytics {

// An Analytics that only records what it is given: no switch, no one-shot gate, no drains. Meant
// for tests and previews; `events` is not guarded, so log from one thread at a time.
class HistoryAnalytics : public Analytics {
public:
    explicit HistoryAnalytics(std::shared_ptr<foundation::UserDefaults> storage);

    using Analytics::log;
    void log(const AnalyticsEvent& event) override;

    std::vector<AnalyticsEvent> events;
};

}  // namespace analytics
