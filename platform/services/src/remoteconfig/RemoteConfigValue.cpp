#include "services/remoteconfig/RemoteConfigValue.h"

#include "foundation/BoundedJsonParser.h"
#include "remoteconfig/Utf8Validation.h"

namespace services {
namespace {

// Only containers count as JSON, as the phone SDK reads entries: "42" or "true" stay plain text.
// Most entries are not containers, and a failed parse costs far more than this look.
bool opensAContainer(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\n\r");
    return first != std::string_view::npos && (text[first] == '{' || text[first] == '[');
}

}  // namespace

RemoteConfigValue::RemoteConfigValue(std::string text) {
    if (!isValidUtf8(text)) return;
    if (opensAContainer(text)) json_ = foundation::BoundedJsonParser::parse(text);
    text_ = std::move(text);
}

bool RemoteConfigValue::nestsTooDeep(std::string_view text) {
    return opensAContainer(text) && foundation::BoundedJsonParser::nestsTooDeep(text);
}

}  // namespace services
