#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "services/remoteconfig/RemoteConfig.h"

namespace remote_settings {

// Turns the backend's active texts into the JSON data that the settings type decodes.
class RemoteSettingsData {
public:
    // One JSON object of every remote key that converts, or nothing before the first fetch, when an
    // entry opens JSON nested deeper than the bounded reader takes, or when the object cannot be
    // written as JSON. Every value in it is bounded in depth, so nothing here recurses far.
    static std::optional<std::string> make(const services::RemoteConfig& remoteConfig);

    // The JSON value of one remote key, or nothing to leave the key out.
    static std::optional<nlohmann::json> jsonValue(const std::string& key,
                                                   const services::RemoteConfig& remoteConfig);

    // The conversion of one entry. In order: no text or an empty text gives nothing; an entry the
    // backend reads as JSON gives that JSON; then, on the text trimmed of white space, "true" and
    // "false" in any case give Booleans, a whole 64-bit decimal integer gives that integer and a
    // whole C-locale floating-point reading a finite number gives that number; anything else,
    // an infinity or not-a-number included, gives the text as received.
    static std::optional<nlohmann::json> convert(const services::RemoteConfigValue& value);
};

}  // namespace remote_settings
