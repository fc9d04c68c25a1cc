#pragma once

#include <cstdint>
#include <ostream>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

// Settings decoded leniently, as the application's are: each field keeps its default when its key
// is missing or of another kind; only data that is not an object fails.
struct TestSettings {
    std::string source = "local";
    std::string userCohort = "none";
    std::int64_t limit = 0;
    double ratio = 1.0;
    bool enabled = false;
    std::string label = "default";

    bool operator==(const TestSettings&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const TestSettings& s) {
        return out << "{" << s.source << ", " << s.userCohort << ", " << s.limit << ", " << s.ratio << ", "
                   << s.enabled << ", " << s.label << "}";
    }
};

inline void from_json(const nlohmann::json& json, TestSettings& settings) {
    if (!json.is_object()) throw std::invalid_argument("settings are an object");
    settings = TestSettings{};
    if (auto it = json.find("source"); it != json.end() && it->is_string()) {
        const auto text = it->get<std::string>();
        if (text == "remote" || text == "local") settings.source = text;
    }
    if (auto it = json.find("user_cohort"); it != json.end() && it->is_string()) settings.userCohort = *it;
    if (auto it = json.find("limit"); it != json.end() && it->is_number_integer()) settings.limit = *it;
    if (auto it = json.find("ratio"); it != json.end() && it->is_number()) settings.ratio = *it;
    if (auto it = json.find("enabled"); it != json.end() && it->is_boolean()) settings.enabled = *it;
    if (auto it = json.find("label"); it != json.end() && it->is_string()) settings.label = *it;
}

// Settings whose decoding fails unless "limit" is a whole number.
struct StrictSettings {
    std::int64_t limit = -1;
    bool operator==(const StrictSettings&) const = default;
};

inline void from_json(const nlohmann::json& json, StrictSettings& settings) {
    settings.limit = json.at("limit").get<std::int64_t>();
}
