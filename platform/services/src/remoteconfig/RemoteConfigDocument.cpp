#include "remoteconfig/RemoteConfigDocument.h"

#include <nlohmann/json.hpp>

namespace services {
namespace {

RemoteConfigError malformed(std::string message) {
    return RemoteConfigError{RemoteConfigError::Code::malformed, std::move(message)};
}

}  // namespace

std::variant<RemoteConfigDocument::Values, RemoteConfigError> RemoteConfigDocument::parse(
    std::string_view text) {
    // The parser rejects ill-formed UTF-8 itself, in keys and texts alike.
    auto json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (json.is_discarded()) return malformed("the document is not JSON in UTF-8");
    return values(json);
}

std::variant<RemoteConfigDocument::Values, RemoteConfigError> RemoteConfigDocument::values(
    const nlohmann::json& json) {
    if (!json.is_object()) return malformed("the document is not a JSON object");
    Values texts;
    for (auto& [key, value] : json.items()) {
        if (!value.is_string()) return malformed("the value of \"" + key + "\" is not a text");
        texts.emplace(key, value.get<std::string>());
    }
    return texts;
}

}  // namespace services
