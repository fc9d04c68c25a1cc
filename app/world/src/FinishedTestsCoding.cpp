/*
 * Converts the set of finished vision tests to and from stored bytes, written as whatever
 * encodeVisionTests produces. decode parses the bytes with the bounded parser and keeps each
 * string member that names a known test, dropping the rest. When the whole text fails to parse,
 * salvage walks the array by hand, reading string literals one at a time until the first one it
 * cannot read, so a truncated array still yields its leading tests. A value that parses but is not
 * an array gives nothing.
 */
#include "world/FinishedTestsCoding.h"

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "foundation/BoundedJsonParser.h"

namespace vistrel {
namespace {

// Unknown raw values are dropped silently, and duplicates collapse in the set.
void keepIfKnown(std::string_view raw, std::set<VisionTest>& tests) {
    if (auto test = fromRawValue<VisionTest>(raw)) tests.insert(*test);
}

// Skips only the four JSON whitespace characters and returns the first index past them, or
// text.size() when none remain.
std::size_t skipSpace(std::string_view text, std::size_t at) {
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t' || text[at] == '\n' || text[at] == '\r'))
        ++at;
    return at;
}

// The end of the JSON string literal that starts at `at` (one past its closing quote), if complete.
std::optional<std::size_t> stringLiteralEnd(std::string_view text, std::size_t at) {
    for (std::size_t i = at + 1; i < text.size(); ++i) {
        // A backslash skips the character after it, so an escaped quote does not end the literal;
        // e.g. in "a\"b" the quote after the backslash is passed over.
        if (text[i] == '\\') {
            ++i;
        } else if (text[i] == '"') {
            return i + 1;
        }
    }
    return std::nullopt;
}

// Reads the members of a damaged array one by one, up to the first that cannot be read.
std::optional<std::set<VisionTest>> salvage(std::string_view text) {
    std::size_t at = skipSpace(text, 0);
    if (at >= text.size() || text[at] != '[') return std::nullopt;
    std::set<VisionTest> tests;
    ++at;
    while (true) {
        at = skipSpace(text, at);
        // Stops at anything but a string member, including the closing bracket, so an intact tail
        // and a truncated one end the same way.
        if (at >= text.size() || text[at] != '"') break;
        auto end = stringLiteralEnd(text, at);
        if (!end) break;
        // Each literal is parsed on its own so its escapes are decoded as JSON decodes them; a
        // literal the parser rejects ends the salvage.
        auto member = foundation::BoundedJsonParser::parse(text.substr(at, *end - at));
        if (!member || !member->is_string()) break;
        keepIfKnown(member->get_ref<const std::string&>(), tests);
        at = skipSpace(text, *end);
        if (at >= text.size() || text[at] != ',') break;
        ++at;
    }
    // Returns the tests read so far, possibly none, even when the loop stopped on damage; only a
    // missing opening bracket gives nothing.
    return tests;
}

}  // namespace

foundation::Data FinishedTestsCoding::encode(const std::set<VisionTest>& tests) {
    std::string json = encodeVisionTests(tests);
    return foundation::Data(json.begin(), json.end());
}

std::optional<std::set<VisionTest>> FinishedTestsCoding::decode(const foundation::Data& bytes) {
    std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    auto json = foundation::BoundedJsonParser::parse(text);
    // Only a parse failure is salvaged; valid JSON of the wrong shape is rejected outright.
    if (!json) return salvage(text);
    if (!json->is_array()) return std::nullopt;
    std::set<VisionTest> tests;
    for (const auto& member : *json) {
        // Non-string members are skipped rather than failing the whole decode.
        if (member.is_string()) keepIfKnown(member.get_ref<const std::string&>(), tests);
    }
    return tests;
}

}  // namespace vistrel
