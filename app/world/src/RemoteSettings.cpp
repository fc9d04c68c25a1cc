/*
 * Decodes remote settings from a JSON object leniently and hashes them. from_json resets the
 * settings to defaults first. It then takes source and userCohort only when each is present and a
 * string, and for source also a known raw value; any other case keeps the default. hash combines
 * the source's raw value with the cohort.
 */
#include "world/RemoteSettings.h"

#include <nlohmann/json.hpp>

#include "analytics/Hasher.h"
#include "core/DecodingError.h"

namespace vistrel {
namespace {

// Returns a pointer into object, valid only while object lives, or nullptr when the key is absent.
const nlohmann::json* member(const nlohmann::json& object, RemoteSettings::CodingKeys key) {
    auto found = object.find(std::string(rawValue(key)));
    return found == object.end() ? nullptr : &*found;
}

}  // namespace

std::size_t RemoteSettings::hash() const {
    analytics::Hasher hasher;
    hasher.combine(rawValue(source));
    hasher.combine(userCohort);
    return hasher.finalize();
}

void from_json(const nlohmann::json& json, RemoteSettings& settings) {
    // Only a non-object is an error; missing or mistyped members are not.
    if (!json.is_object()) throw DecodingError("Expected to decode a keyed container but found another kind");
    settings = RemoteSettings{};

    if (const auto* source = member(json, RemoteSettings::CodingKeys::source);
        source && source->is_string()) {
        if (auto value = fromRawValue<RemoteSettings::Source>(source->get_ref<const std::string&>())) {
            settings.source = *value;
        }
    }
    if (const auto* cohort = member(json, RemoteSettings::CodingKeys::userCohort);
        cohort && cohort->is_string()) {
        settings.userCohort = cohort->get<std::string>();
    }
}

}  // namespace vistrel
