/*
 * Encodes strings and lists of strings as JSON text and decodes them back. Any other JSON kind is
 * rejected with a DecodingError. Decoding goes through jsonfields::parse, so the same depth bound
 * and invalid-JSON error apply.
 */
#include "core/RawValueCoding.h"

#include <nlohmann/json.hpp>

#include "JsonFields.h"

namespace vistrel::rawcoding {

std::string encodeString(std::string_view raw) {
    return nlohmann::json(raw).dump();
}

std::string encodeStrings(const std::vector<std::string_view>& raws) {
    auto array = nlohmann::json::array();
    // An empty list encodes as [].
    for (auto raw : raws) array.push_back(raw);
    return array.dump();
}

std::string decodeString(std::string_view text) {
    auto json = jsonfields::parse(text);
    if (!json.is_string()) throw DecodingError("Expected to decode String.");
    return json.get<std::string>();
}

std::vector<std::string> decodeStrings(std::string_view text) {
    auto json = jsonfields::parse(text);
    if (!json.is_array()) throw DecodingError("Expected to decode Array.");
    std::vector<std::string> raws;
    raws.reserve(json.size());
    for (const auto& element : json) {
        // One non-string element fails the whole array; no partial list is returned.
        if (!element.is_string()) throw DecodingError("Expected to decode String.");
        raws.push_back(element.get<std::string>());
    }
    return raws;
}

}  // namespace vistrel::rawcoding
