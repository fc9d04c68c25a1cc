#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "analytics/AnalyticsDrain.h"

namespace testsupport {

// Records every event it takes; safe to log into from several threads. An optional hook runs
// inside log(), after the event is recorded, to look at the world from within a drain.
class RecordingDrain final : public analytics::AnalyticsDrain {
public:
    explicit RecordingDrain(std::function<void(const analytics::AnalyticsEvent&)> hook = nullptr)
        : hook_(std::move(hook)) {}

    void log(const analytics::AnalyticsEvent& event) override {
        {
            std::lock_guard lock(mutex_);
            events_.push_back(event);
        }
        if (hook_) hook_(event);
    }

    std::vector<analytics::AnalyticsEvent> events() const {
        std::lock_guard lock(mutex_);
        return events_;
    }
    std::size_t count(const std::string& name) const {
        std::lock_guard lock(mutex_);
        std::size_t n = 0;
        for (const auto& event : events_)
            if (event.asPlain() && event.asPlain()->name == name) ++n;
        return n;
    }

private:
    mutable std::mutex mutex_;
    std::vector<analytics::AnalyticsEvent> events_;
    std::function<void(const analytics::AnalyticsEvent&)> hook_;
};

}  // namespace testsupport
