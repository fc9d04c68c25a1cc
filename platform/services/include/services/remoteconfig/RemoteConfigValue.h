#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace services {

// One remote entry as the backend offers it: its text, and its reading as JSON where the text is a
// JSON object or array (bare numbers, booleans and strings are not read as JSON). The reading is
// bounded in depth (foundation::BoundedJsonParser): a text nested deeper offers no JSON reading.
class RemoteConfigValue {
public:
    RemoteConfigValue() = default;
    // Text that is not valid UTF-8 offers neither a text nor a JSON reading.
    explicit RemoteConfigValue(std::string text);

    // Whether `text` opens an object or array, and so is read as JSON, but nests deeper than the
    // bounded reader takes: such an entry is unreadable, and a document holding one is invalid.
    static bool nestsTooDeep(std::string_view text);

    const std::optional<std::string>& stringValue() const { return text_; }
    const std::optional<nlohmann::json>& jsonValue() const { return json_; }

private:
    std::optional<std::string> text_;
    std::optional<nlohmann::json> json_;
};

}  // namespace services
