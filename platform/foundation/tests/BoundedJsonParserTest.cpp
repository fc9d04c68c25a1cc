/*
 * Tests BoundedJsonParser, which parses one JSON value but refuses any value nested deeper than
 * maxDepth. It also tests nestsTooDeep, the depth check on its own, which counts brackets and
 * braces outside strings in any text. The helpers build arrays and objects exactly a given depth
 * deep.
 */
#include "foundation/BoundedJsonParser.h"

#include <gtest/gtest.h>

#include <string>

namespace foundation {
namespace {

// nested(3) is [[[]]], three levels deep; passing other open and close characters gives braces
// instead.
std::string nested(std::size_t depth, char open = '[', char close = ']') {
    return std::string(depth, open) + std::string(depth, close);
}

// {"k":{"k":...{}...}}
std::string nestedObjects(std::size_t depth) {
    // depth must be at least 1, with one object per level: nestedObjects(1) is {} and
    // nestedObjects(3) is {"k":{"k":{}}}.
    std::string text;
    for (std::size_t i = 1; i < depth; ++i) text += "{\"k\":";
    text += "{}";
    text += std::string(depth - 1, '}');
    return text;
}

TEST(BoundedJsonParser, TakesValuesNestedToTheBoundAndRefusesDeeperOnes) {
    constexpr auto bound = BoundedJsonParser::maxDepth;
    EXPECT_TRUE(BoundedJsonParser::parse(nested(bound)));
    EXPECT_TRUE(BoundedJsonParser::parse(nestedObjects(bound)));
    EXPECT_FALSE(BoundedJsonParser::parse(nested(bound + 1)));
    EXPECT_FALSE(BoundedJsonParser::parse(nestedObjects(bound + 1)));
    // Wrapping a value already at the bound in one more array puts it one level past the bound.
    EXPECT_FALSE(BoundedJsonParser::parse("[" + nestedObjects(bound) + "]"));
    // Siblings do not add up: only nesting counts.
    EXPECT_TRUE(BoundedJsonParser::parse("[" + nested(bound - 1) + "," + nested(bound - 1) + "]"));
    // Far past the bound, the refusal comes before anything is built.
    EXPECT_FALSE(BoundedJsonParser::parse(nested(1'000'000)));
}

TEST(BoundedJsonParser, BracketsInsideTextsAreNotNesting) {
    const std::string brackets(100'000, '[');
    EXPECT_TRUE(BoundedJsonParser::parse("\"" + brackets + "\""));
    // The escaped quote stays inside the text, so the brackets after it are still text.
    EXPECT_TRUE(BoundedJsonParser::parse("[\"\\\"" + brackets + "\"]")) << "after an escaped quote";
    EXPECT_TRUE(BoundedJsonParser::parse("[\"\\\\\", " + nested(BoundedJsonParser::maxDepth - 1) + "]"))
        << "an escaped backslash ends nothing";
    // An unclosed text hides every bracket after its opening quote from the depth count.
    EXPECT_FALSE(BoundedJsonParser::nestsTooDeep("\"" + brackets));
    EXPECT_TRUE(BoundedJsonParser::nestsTooDeep("x: " + brackets)) << "any text, JSON or not";
}

TEST(BoundedJsonParser, RefusesWhatIsNotOneJsonValueInUtf8) {
    for (const char* text :
         {"", "  ", "[1,", "{\"a\" 1}", "[1] [2]", "\"caf\xe9\"", "\"\\ud800\"", "1e400", "NaN", "[1,]"}) {
        EXPECT_FALSE(BoundedJsonParser::parse(text)) << text;
    }
    // A NUL byte anywhere, where a reader that stops at it would see a whole value before it.
    using namespace std::string_literals;
    // The s suffix keeps each NUL byte inside the string, where a plain literal would end at it.
    for (const auto& text :
         {"true\0junk"s, "[1]\0[2]"s, "{\"a\": 1}\0"s, "\"a\0b\""s, "{\"a\": 1\0, \"b\": 2}"s}) {
        EXPECT_FALSE(BoundedJsonParser::parse(text)) << testing::PrintToString(text);
    }
    auto value = BoundedJsonParser::parse(R"( {"a": [1, 2.5, "x", true, null]} )");
    ASSERT_TRUE(value);
    // dump writes the value back without the whitespace, keeping member and element order.
    EXPECT_EQ(value->dump(), R"({"a":[1,2.5,"x",true,null]})");
}

}  // namespace
}  // namespace foundation
