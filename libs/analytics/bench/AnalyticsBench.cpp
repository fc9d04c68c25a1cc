#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "analytics/Analytics.h"
#include "analytics/TraceAnalytics.h"
#include "testsupport/TemporaryFolder.h"

namespace analytics {
namespace {

// A store in a fresh temporary folder, removed when the benchmark ends.
struct TemporaryStore {
    testsupport::TemporaryFolder folder;
    std::shared_ptr<foundation::UserDefaults> store =
        std::make_shared<foundation::UserDefaults>(folder / "user-defaults.json");
};

std::unique_ptr<Analytics> fiveTraceDrains(std::shared_ptr<foundation::UserDefaults> store) {
    std::vector<std::shared_ptr<AnalyticsDrain>> drains;
    for (int i = 0; i < 5; ++i) drains.push_back(std::make_shared<TraceAnalytics>());
    auto analytics = std::make_unique<Analytics>(std::move(store), std::move(drains));
    analytics->setEnabled(true);
    return analytics;
}

// An everyday event: no lock, straight through the fan-out.
void BM_LogPlainEvent(benchmark::State& state) {
    TemporaryStore temporary;
    auto analytics = fiveTraceDrains(temporary.store);
    const auto event = AnalyticsEvent::plain("Home Tab Selected", {{"Tab", "vision"}});
    for (auto _ : state) analytics->log(event);
}
BENCHMARK(BM_LogPlainEvent);

// A one-shot event that was already sent: the lock and one flag read, nothing else.
void BM_LogHeldBackOneShotEvent(benchmark::State& state) {
    TemporaryStore temporary;
    auto analytics = fiveTraceDrains(temporary.store);
    const auto event = AnalyticsEvent::plain("Tracking Permision", {{"Action", "Allowed"}}, true);
    analytics->log(event);
    for (auto _ : state) analytics->log(event);
}
BENCHMARK(BM_LogHeldBackOneShotEvent);

void BM_HashPlainEvent(benchmark::State& state) {
    const auto event = AnalyticsEvent::plain("Test Finished", {{"Test", "visual-acuity"}, {"Loss", "none"}});
    for (auto _ : state) benchmark::DoNotOptimize(std::hash<AnalyticsEvent>{}(event));
}
BENCHMARK(BM_HashPlainEvent);

}  // namespace
}  // namespace analytics
