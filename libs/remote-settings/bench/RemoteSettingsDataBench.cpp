/*
 * Measures how fast remote-config texts become JSON. One benchmark converts a single entry at a
 * time through RemoteSettingsData::convert. The other builds the whole settings object with make
 * over 2, 20 and 200 keys. A fixed fake backend serves make: it reports a successful fetch, hands
 * out the sample texts cycled over its keys and finds each key by linear search.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "remote_settings/RemoteSettingsData.h"

namespace {

// The texts a remote configuration typically holds: words, flags, counts, ratios, JSON.
const std::vector<std::string>& sampleTexts() {
    // Built once and shared by both benchmarks. The texts reach different branches of convert:
    // padded Booleans, integers, finite numbers, one past the largest signed 64-bit integer (read
    // as a double), an out-of-range exponent kept as text, JSON, and empty or blank text.
    static const std::vector<std::string> texts = {
        "remote", " TRUE ", "false", "42",        "-7",
        "1.5",    "0.125",  "none",  "10 apples", R"({"a": [1, 2, 3]})",
        "nan",    "1e999",  "",      "  ",        "9223372036854775808",
    };
    return texts;
}

class BenchRemoteConfig final : public services::RemoteConfig {
public:
    explicit BenchRemoteConfig(std::size_t keys) {
        for (std::size_t i = 0; i < keys; ++i) {
            // Key i takes sample i modulo the 15 texts, so key_16 holds " TRUE ".
            entries_.emplace_back("key_" + std::to_string(i), sampleTexts()[i % sampleTexts().size()]);
        }
    }
    void setConfigSettings(const services::RemoteConfigSettings&) override {}
    services::RemoteConfigSettings configSettings() const override { return {}; }
    void fetchAndActivate(FetchAndActivateCompletion) override {}
    // A success status is needed, because make gives nothing while the status says no fetch has
    // happened yet.
    services::RemoteConfigFetchStatus lastFetchStatus() const override {
        return services::RemoteConfigFetchStatus::success;
    }
    std::vector<std::string> allKeys(services::RemoteConfigSource) const override {
        std::vector<std::string> keys;
        for (const auto& entry : entries_) keys.push_back(entry.first);
        return keys;
    }
    // The search is linear, and make asks for each key it listed, so the cost of make here grows
    // with the square of the key count.
    services::RemoteConfigValue configValue(const std::string& key) const override {
        for (const auto& entry : entries_) {
            if (entry.first == key) return services::RemoteConfigValue(entry.second);
        }
        // An unknown key gives a default value, which convert turns into nothing.
        return {};
    }

private:
    std::vector<std::pair<std::string, std::string>> entries_;
};

void BM_ConvertOneEntry(benchmark::State& state) {
    std::vector<services::RemoteConfigValue> values;
    for (const auto& text : sampleTexts()) values.emplace_back(text);
    std::size_t i = 0;
    for (auto _ : state) {
        // The index wraps over the samples, so successive iterations take different conversion
        // paths; DoNotOptimize keeps each result alive.
        benchmark::DoNotOptimize(remote_settings::RemoteSettingsData::convert(values[i++ % values.size()]));
    }
}
BENCHMARK(BM_ConvertOneEntry);

void BM_MakeSettingsData(benchmark::State& state) {
    BenchRemoteConfig config(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(remote_settings::RemoteSettingsData::make(config));
}
// Each argument is the number of keys the fake backend holds.
BENCHMARK(BM_MakeSettingsData)->Arg(2)->Arg(20)->Arg(200);

}  // namespace
