#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

namespace vistrel::jsonfields {

// Decoding of stored records: throw DecodingError for text that is not JSON of a bounded depth
// (parse), not a JSON object (parseObject), a missing key, or a value of the wrong kind.
nlohmann::json parse(std::string_view text);
nlohmann::json parseObject(std::string_view text);
const nlohmann::json& field(const nlohmann::json& object, const char* key);
int intField(const nlohmann::json& object, const char* key);
int intValue(const nlohmann::json& value, const char* context);

}  // namespace vistrel::jsonfields
