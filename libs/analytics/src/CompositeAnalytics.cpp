/*
 * Fans one event out to a fixed list of drains in the order they were given. Empty entries are
 * taken out once, at construction, so the log loop never has to check for them.
 */
#include "analytics/CompositeAnalytics.h"

#include <algorithm>

#include "fundrel/Assertions.h"

namespace analytics {
namespace {

std::vector<std::shared_ptr<AnalyticsDrain>> withoutEmpty(
    std::vector<std::shared_ptr<AnalyticsDrain>> drains) {
    // One report covers any number of empty entries: for a list {a, null, b, null}, the two nulls
    // are moved to the end and erased together.
    auto empty = std::remove(drains.begin(), drains.end(), nullptr);
    if (empty != drains.end()) {
        fundrel::assertionWrapperFailure("analytics drain list holds an empty drain");
        drains.erase(empty, drains.end());
    }
    return drains;
}

}  // namespace

CompositeAnalytics::CompositeAnalytics(std::vector<std::shared_ptr<AnalyticsDrain>> drains)
    : drains_(withoutEmpty(std::move(drains))) {}

void CompositeAnalytics::log(const AnalyticsEvent& event) {
    for (const auto& drain : drains_) {
        // Each call is wrapped on its own, so a drain that throws is reported and the drains after
        // it still get the event, as the failing-drain test expects.
        fundrel::assertError([&] { drain->log(event); });
    }
}

}  // namespace analytics
