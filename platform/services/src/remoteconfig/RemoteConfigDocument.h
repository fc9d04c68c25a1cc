#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

#include <nlohmann/json_fwd.hpp>

#include "services/remoteconfig/RemoteConfigError.h"

namespace services {

// The document a source serves: one JSON object whose values are all texts, in UTF-8. A text that
// is read as JSON must nest no deeper than the bounded reader takes, or the document is invalid.
class RemoteConfigDocument {
public:
    using Values = std::map<std::string, std::string>;

    static std::variant<Values, RemoteConfigError> parse(std::string_view text);
    // The texts of an object already read as JSON.
    static std::variant<Values, RemoteConfigError> values(const nlohmann::json& json);
};

}  // namespace services
