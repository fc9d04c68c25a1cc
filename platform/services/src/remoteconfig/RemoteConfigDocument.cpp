/*
 * Turns a served text into a map from key to text: parse() runs the bounded JSON reader and hands
 * the result to values(), which RemoteConfigState also uses on stored objects. Every failure comes
 * back as a malformed error naming the first offending key.
 */
#include "remoteconfig/RemoteConfigDocument.h"

#include <nlohmann/json.hpp>

#include "foundation/BoundedJsonParser.h"
#include "services/remoteconfig/RemoteConfigValue.h"

namespace services {
namespace {

RemoteConfigError malformed(std::string message) {
    return RemoteConfigError{RemoteConfigError::Code::malformed, std::move(message)};
}

}  // namespace

std::variant<RemoteConfigDocument::Values, RemoteConfigError> RemoteConfigDocument::parse(
    std::string_view text) {
    // The parser rejects ill-formed UTF-8 itself, in keys and texts alike.
    auto json = foundation::BoundedJsonParser::parse(text);
    if (!json) return malformed("the document is not JSON in UTF-8 of a bounded depth");
    return values(*json);
}

std::variant<RemoteConfigDocument::Values, RemoteConfigError> RemoteConfigDocument::values(
    const nlohmann::json& json) {
    if (!json.is_object()) return malformed("the document is not a JSON object");
    Values texts;
    for (auto& [key, value] : json.items()) {
        // Numbers, booleans, null and nested objects are refused; the first such value fails the
        // whole document, so no partial map is returned.
        if (!value.is_string()) return malformed("the value of \"" + key + "\" is not a text");
        // Nesting is checked at fetch time, so a document is refused before any of its texts is
        // read as JSON by RemoteConfigValue.
        if (RemoteConfigValue::nestsTooDeep(value.get_ref<const std::string&>())) {
            return malformed("the value of \"" + key + "\" nests too deep");
        }
        texts.emplace(key, value.get<std::string>());
    }
    return texts;
}

}  // namespace services
