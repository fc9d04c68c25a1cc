#include "services/remoteconfig/RemoteConfigValue.h"

#include "remoteconfig/Utf8Validation.h"

namespace services {

RemoteConfigValue::RemoteConfigValue(std::string text) {
    if (!isValidUtf8(text)) return;
    // Only containers count as JSON, as the phone SDK reads entries: "42" or "true" stay plain text.
    // Most entries are not containers, and a failed parse costs far more than this look.
    const auto first = text.find_first_not_of(" \t\n\r");
    if (first != std::string::npos && (text[first] == '{' || text[first] == '[')) {
        auto parsed = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
        if (!parsed.is_discarded()) json_ = std::move(parsed);
    }
    text_ = std::move(text);
}

}  // namespace services
