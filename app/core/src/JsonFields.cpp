/*
 * Decodes stored JSON records and turns each failure into a DecodingError whose message names what
 * was expected. parse and parseObject take the text, field looks up a key, and intValue checks
 * that a number fits in an int. intField combines field and intValue. Callers call parseObject
 * first, then field or intField for each key.
 */
#include "JsonFields.h"

#include <limits>
#include <string>
#include <utility>

#include "core/DecodingError.h"
#include "foundation/BoundedJsonParser.h"

namespace vistrel::jsonfields {

nlohmann::json parse(std::string_view text) {
    auto json = foundation::BoundedJsonParser::parse(text);
    // The bounded parser gives an empty result for text it rejects; that becomes the error here.
    if (!json) throw DecodingError("The given data was not valid JSON.");
    return std::move(*json);
}

nlohmann::json parseObject(std::string_view text) {
    auto json = parse(text);
    if (!json.is_object()) throw DecodingError("Expected to decode a keyed record.");
    return json;
}

const nlohmann::json& field(const nlohmann::json& object, const char* key) {
    auto found = object.find(key);
    if (found == object.end()) throw DecodingError(std::string("No value associated with key ") + key + ".");
    return *found;
}

int intValue(const nlohmann::json& value, const char* context) {
    // Unsigned and signed JSON integers are checked separately. 3000000000 is unsigned and above
    // int max, so it throws; -5 passes as signed. Floats and every other kind fall through to the
    // error.
    if (value.is_number_unsigned()) {
        auto number = value.get<std::uint64_t>();
        if (number <= static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
            return static_cast<int>(number);
    } else if (value.is_number_integer()) {
        auto number = value.get<std::int64_t>();
        if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()) {
            return static_cast<int>(number);
        }
    }
    throw DecodingError(std::string("Expected to decode Int for ") + context + ".");
}

int intField(const nlohmann::json& object, const char* key) {
    // The key also serves as the context named in the error message.
    return intValue(field(object, key), key);
}

}  // namespace vistrel::jsonfields
