#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

namespace foundation {

// Reads the members of a top-level JSON object and keeps every member whose value was read in
// full before the text ends or goes wrong. A truncated file thus keeps the members before the
// cut; text that is not an object gives no members.
class RecoveringJsonReader {
public:
    static nlohmann::json readMembers(std::string_view text);
};

}  // namespace foundation
