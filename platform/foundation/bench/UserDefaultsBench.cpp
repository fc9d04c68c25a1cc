#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "foundation/UserDefaults.h"
#include "testsupport/TemporaryFolder.h"

namespace {

// A store of `keys` members in a fresh temporary folder, as large as the application's is.
struct Store {
    testsupport::TemporaryFolder folder;
    std::unique_ptr<foundation::UserDefaults> defaults =
        std::make_unique<foundation::UserDefaults>(folder / "user-defaults.json");

    explicit Store(int keys) {
        for (int i = 0; i < keys; ++i)
            defaults->setString("disposable_event_Event " + std::to_string(i), "x");
    }
};

// Each change rewrites and flushes the whole file: the cost of one preference change.
void BM_SetWritesTheFile(benchmark::State& state) {
    Store store(static_cast<int>(state.range(0)));
    std::int64_t value = 0;
    for (auto _ : state) store.defaults->setInteger("count", ++value);
}
BENCHMARK(BM_SetWritesTheFile)->Arg(10)->Arg(200)->Unit(benchmark::kMicrosecond);

// A read looks at the file once (a stat) for another process's change; nothing else touches the disk.
void BM_Get(benchmark::State& state) {
    Store store(200);
    store.defaults->setBool("vibration-on", true);
    for (auto _ : state) benchmark::DoNotOptimize(store.defaults->getBool("vibration-on"));
}
BENCHMARK(BM_Get);

void BM_LoadFile(benchmark::State& state) {
    Store store(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        foundation::UserDefaults reopened(store.folder / "user-defaults.json");
        benchmark::DoNotOptimize(reopened.contains("count"));
    }
}
BENCHMARK(BM_LoadFile)->Arg(10)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
