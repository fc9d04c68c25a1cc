#include "services/remoteconfig/RemoteConfigState.h"

#include <cmath>
#include <fstream>
#include <sstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "remoteconfig/RemoteConfigDocument.h"

namespace services {
namespace {

constexpr auto kFetched = "fetched";
constexpr auto kActive = "active";
constexpr auto kLastFetchStatus = "lastFetchStatus";
constexpr auto kLastFetchTime = "lastFetchTime";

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
    std::ifstream in(file, std::ios::binary);
    if (!in) return {};
    std::ostringstream text;
    text << in.rdbuf();
    auto json = nlohmann::json::parse(text.str(), nullptr, /*allow_exceptions=*/false);
    if (json.is_discarded() || !json.is_object()) return {};

    RemoteConfigState state;
    auto fetched = readValues(json, kFetched);
    auto active = readValues(json, kActive);
    if (!fetched || !active) return {};
    state.fetched = std::move(*fetched);
    state.active = std::move(*active);
    if (auto status = json.find(kLastFetchStatus); status != json.end() && status->is_number_integer()) {
        const auto raw = status->get<long long>();
        if (raw >= 0 && raw <= static_cast<int>(RemoteConfigFetchStatus::throttled)) {
            state.lastFetchStatus = static_cast<RemoteConfigFetchStatus>(raw);
        }
    }
    if (auto time = json.find(kLastFetchTime); time != json.end() && time->is_number()) {
        const double seconds = time->get<double>();
        if (std::isfinite(seconds)) state.lastFetchTime = seconds;
    }
    return state;
}

bool RemoteConfigState::save(const std::filesystem::path& file) const {
    if (file.empty()) return false;
    nlohmann::json json = {
        {kFetched, fetched},
        {kActive, active},
        {kLastFetchStatus, static_cast<int>(lastFetchStatus)},
    };
    if (lastFetchTime) json[kLastFetchTime] = *lastFetchTime;

    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    auto temporary = file;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out << json.dump(2) << '\n';
        out.flush();
        if (!out) return false;
    }
    std::filesystem::rename(temporary, file, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}

}  // namespace services
