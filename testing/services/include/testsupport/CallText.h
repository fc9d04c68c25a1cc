#pragma once

#include <charconv>
#include <map>
#include <string>

namespace testsupport {

// Arguments as the recorders write them: a map as "{key=value, ...}" in key order, a number in its
// shortest exact form.
inline std::string callText(const std::map<std::string, std::string>& map) {
    std::string result = "{";
    for (const auto& [key, value] : map) {
        if (result.size() > 1) result += ", ";
        result += key + "=" + value;
    }
    return result + "}";
}

inline std::string callText(double value) {
    char buffer[32];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

inline std::string callText(bool value) {
    return value ? "true" : "false";
}

}  // namespace testsupport
