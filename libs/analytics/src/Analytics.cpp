#include "analytics/Analytics.h"

#include "fundrel/Assertions.h"
#include "fundrel/Synchronized.h"

namespace analytics {

Analytics::Analytics(std::shared_ptr<foundation::UserDefaults> storage,
                     std::vector<std::shared_ptr<AnalyticsDrain>> drains)
    : dispatcher_(std::move(storage)), drain_(std::make_unique<CompositeAnalytics>(std::move(drains))) {}

void Analytics::log(const AnalyticsEvent& event) {
    // Dropped, not queued: a one-shot event logged now can still go out once switched on.
    if (!isEnabled()) return;

    if (!event.isOneShot()) {
        drain_->log(event);
        return;
    }

    const std::string key = *event.oneShotKey();
    // Held across the read, the write and the whole fan-out, so two threads logging the same one-shot
    // event at once send it exactly once.
    fundrel::synchronized(&dispatcher_, [&] {
        bool sent = false;
        fundrel::assertError([&] { sent = dispatcher_.storage().getBool(key).value_or(false); });
        if (sent) return;
        // The flag goes first: should the process end while a drain works, the event still counts as
        // sent.
        fundrel::assertError([&] { dispatcher_.storage().setBool(key, true); });
        drain_->log(event);
    });
}

void Analytics::log(const fundrel::Error& error) {
    log(AnalyticsEvent::error(error));
}

}  // namespace analytics
