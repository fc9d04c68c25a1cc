#include "foundation/BoundedJsonParser.h"

namespace foundation {

bool BoundedJsonParser::nestsTooDeep(std::string_view text) {
    std::size_t depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                ++i;  // the escaped character cannot end the literal
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > maxDepth) return true;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return false;
}

std::optional<nlohmann::json> BoundedJsonParser::parse(std::string_view text) {
    // nlohmann's reader takes a NUL byte for the end of the text, so "true\0junk" would read as
    // true. JSON has no place for one (in a string it must be escaped): a text holding one is
    // not JSON.
    if (text.find('\0') != std::string_view::npos) return std::nullopt;
    if (nestsTooDeep(text)) return std::nullopt;
    auto json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (json.is_discarded()) return std::nullopt;
    return json;
}

}  // namespace foundation
