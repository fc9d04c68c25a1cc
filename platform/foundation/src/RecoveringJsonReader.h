#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

namespace foundation {

// Reads the members of a top-level JSON object one by one and keeps every member it can read: a
// member whose key or value is damaged (a bad byte, a bad token, a value nested too deep) costs
// that member alone, and a file cut short keeps the members before the cut. Text that is not an
// object gives no members.
class RecoveringJsonReader {
public:
    struct Result {
        nlohmann::json members = nlohmann::json::object();
        // Whether the text was one well-formed object read in full (or held nothing at all), so
        // that rewriting the members loses nothing of it.
        bool whole = true;
    };

    static Result readMembers(std::string_view text);
};

}  // namespace foundation
