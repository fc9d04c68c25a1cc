#include "services/remoteconfig/RemoteConfigValue.h"

#include "remoteconfig/Utf8Validation.h"

namespace services {

RemoteConfigValue::RemoteConfigValue(std::string text) {
    if (!isValidUtf8(text)) return;
    // Only containers count as JSON, as the phone SDK reads entries: "42" or "true" stay plain text.
    auto parsed = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!parsed.is_discarded() && (parsed.is_object() || parsed.is_array())) json_ = std::move(parsed);
    text_ = std::move(text);
}

}  // namespace services
