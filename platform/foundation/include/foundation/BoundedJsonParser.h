#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

namespace foundation {

// The one way outside JSON (files, remote documents, stored data) is read. The nesting depth is
// measured on the text before anything is built, so a value nested past the bound never exists
// in memory: nlohmann's copy, comparison and printing recurse once per level, and a crafted
// document of a few hundred kilobytes would otherwise nest deep enough to overflow the stack.
class BoundedJsonParser {
public:
    // Arrays and objects nested within one another, counting the outermost. Far more than any
    // preference or remote setting needs; shallow enough that every recursive walk of a value
    // stays a small fraction of the smallest thread stack here.
    static constexpr std::size_t maxDepth = 128;

    // `text` read whole as one JSON value in UTF-8; nothing when it is not one, or when its
    // arrays and objects nest deeper than maxDepth.
    static std::optional<nlohmann::json> parse(std::string_view text);

    // Whether brackets and braces outside string literals nest deeper than maxDepth in `text`,
    // well-formed or not. It reads the text once, without recursion.
    static bool nestsTooDeep(std::string_view text);
};

}  // namespace foundation
