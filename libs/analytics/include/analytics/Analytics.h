#pragma once

#include <atomic>
#include <memory>
#include <vector>

#include "analytics/AnalyticsDispatcher.h"
#include "analytics/AnalyticsDrain.h"
#include "analytics/CompositeAnalytics.h"
#include "foundation/UserDefaults.h"
#include "fundrel/Error.h"

namespace analytics {

// The front of the analytics pipeline. It drops every event while switched off, lets an event
// marked unique through at most once per installation (a flag in the user-defaults store, written
// before the drains run), and hands every event that passes to its drains, in order, on the
// caller's thread. Being a drain itself, one Analytics can feed another.
class Analytics : public AnalyticsDrain {
public:
    Analytics(std::shared_ptr<foundation::UserDefaults> storage,
              std::vector<std::shared_ptr<AnalyticsDrain>> drains);
    ~Analytics() override = default;
    Analytics(const Analytics&) = delete;
    Analytics& operator=(const Analytics&) = delete;

    // Off after construction. Safe to read and write from any thread.
    virtual bool isEnabled() const { return isEnabled_.load(std::memory_order_acquire); }
    virtual void setEnabled(bool enabled) { isEnabled_.store(enabled, std::memory_order_release); }

    // Returns when every drain has returned.
    void log(const AnalyticsEvent& event) override;
    // The error as an error event, through log(event) (so the switch applies and overrides see it).
    virtual void log(const fundrel::Error& error);

    AnalyticsDispatcher& dispatcher() { return dispatcher_; }
    const CompositeAnalytics& drain() const { return *drain_; }

private:
    std::atomic<bool> isEnabled_{false};
    AnalyticsDispatcher dispatcher_;
    const std::unique_ptr<CompositeAnalytics> drain_;
};

}  // namespace analytics
