/*
 * Persists the fetched and active values, the last fetch status and the last fetch time as one
 * JSON object in a file. load() falls back to a default state for an empty path, an unreadable or
 * oversized file, or a fetched or active member that is not an object of texts. A bad status or
 * time on its own is just dropped. save() writes the whole object through AtomicFile::replace and
 * reports whether that worked.
 */
#include "services/remoteconfig/RemoteConfigState.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "foundation/AtomicFile.h"
#include "foundation/BoundedJsonParser.h"
#include "remoteconfig/RemoteConfigDocument.h"

namespace services {
namespace {

constexpr auto kFetched = "fetched";
constexpr auto kActive = "active";
constexpr auto kLastFetchStatus = "lastFetchStatus";
constexpr auto kLastFetchTime = "lastFetchTime";
// Room for the fetched and the active document at the backend's default cap of 1 MiB each, which
// the file holds no larger than they came.
constexpr std::size_t kMaxFileBytes = 4 * 1024 * 1024;

// A missing member reads as an empty map; a present one must pass the same checks as a served
// document, otherwise nullopt.
std::optional<std::map<std::string, std::string>> readValues(const nlohmann::json& object, const char* key) {
    auto found = object.find(key);
    if (found == object.end()) return std::map<std::string, std::string>{};
    auto values = RemoteConfigDocument::values(*found);
    if (auto* parsed = std::get_if<RemoteConfigDocument::Values>(&values)) return std::move(*parsed);
    return std::nullopt;
}

}  // namespace

RemoteConfigState RemoteConfigState::load(const std::filesystem::path& file) {
    if (file.empty()) return {};
    auto reading = foundation::AtomicFile::read(file, kMaxFileBytes);
    if (reading.status != foundation::AtomicFile::ReadStatus::read) return {};
    auto json = foundation::BoundedJsonParser::parse(reading.contents);
    if (!json || !json->is_object()) return {};

    RemoteConfigState state;
    auto fetched = readValues(*json, kFetched);
    auto active = readValues(*json, kActive);
    // A failure in either map discards the whole file, so a damaged file never restores one map
    // and leaves the other empty.
    if (!fetched || !active) return {};
    state.fetched = std::move(*fetched);
    state.active = std::move(*active);
    if (auto status = json->find(kLastFetchStatus); status != json->end() && status->is_number_integer()) {
        const auto raw = status->get<long long>();
        // Only integers from zero through throttled are accepted; anything else keeps the default
        // status.
        if (raw >= 0 && raw <= static_cast<int>(RemoteConfigFetchStatus::throttled)) {
            state.lastFetchStatus = static_cast<RemoteConfigFetchStatus>(raw);
        }
    }
    if (auto time = json->find(kLastFetchTime); time != json->end() && time->is_number()) {
        const double seconds = time->get<double>();
        // NaN or infinity would break the interval comparison, so they leave lastFetchTime unset,
        // and the next fetchAndActivate then fetches.
        if (std::isfinite(seconds)) state.lastFetchTime = seconds;
    }
    return state;
}

bool RemoteConfigState::save(const std::filesystem::path& file) const {
    // An empty path writes nothing and reports false.
    if (file.empty()) return false;
    nlohmann::json json = {
        {kFetched, fetched},
        {kActive, active},
        {kLastFetchStatus, static_cast<int>(lastFetchStatus)},
    };
    if (lastFetchTime) json[kLastFetchTime] = *lastFetchTime;

    // The texts came through the UTF-8 check of the document reader; the handler only keeps a
    // hand-made state from throwing.
    return foundation::AtomicFile::replace(
        file, json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n');
}

}  // namespace services
