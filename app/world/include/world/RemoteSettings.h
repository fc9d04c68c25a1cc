#pragma once

#include <array>
#include <cstddef>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "core/RawValue.h"

namespace vistrel {

// The application's remote configuration, every field with a default. A remote key that is missing
// or of the wrong kind costs only its own field.
struct RemoteSettings {
    enum class Source { remote, local };
    enum class CodingKeys { source, userCohort };

    Source source = Source::local;
    std::string userCohort = "none";

    friend bool operator==(const RemoteSettings&, const RemoteSettings&) = default;
    std::size_t hash() const;
};

template <>
struct RawValueCases<RemoteSettings::Source> {
    static constexpr std::array table{
        RawCase<RemoteSettings::Source>{RemoteSettings::Source::remote, "remote"},
        RawCase<RemoteSettings::Source>{RemoteSettings::Source::local, "local"},
    };
};

template <>
struct RawValueCases<RemoteSettings::CodingKeys> {
    static constexpr std::array table{
        RawCase<RemoteSettings::CodingKeys>{RemoteSettings::CodingKeys::source, "source"},
        RawCase<RemoteSettings::CodingKeys>{RemoteSettings::CodingKeys::userCohort, "user_cohort"},
    };
};

// The lenient decoding: starts from the defaults and takes each key that decodes. Throws
// DecodingError only when the data is not one JSON object.
void from_json(const nlohmann::json& json, RemoteSettings& settings);

}  // namespace vistrel

template <>
struct std::hash<vistrel::RemoteSettings> {
    std::size_t operator()(const vistrel::RemoteSettings& settings) const { return settings.hash(); }
};
