/*
 * Checks how RemoteConfigValue exposes raw text. stringValue returns the text only when it is
 * well-formed UTF-8. jsonValue parses only a top-level object or array that is well-formed and
 * nested no deeper than BoundedJsonParser::maxDepth. The static nestsTooDeep flags text that
 * starts like JSON but nests past that bound. A default-constructed value offers neither form.
 */
#include "services/remoteconfig/RemoteConfigValue.h"

#include <gtest/gtest.h>

#include "foundation/BoundedJsonParser.h"

namespace services {
namespace {

// One table row: the raw text, and whether jsonValue should yield a parse.
struct ReadingCase {
    std::string text;
    bool readsAsJson;
};

TEST(RemoteConfigValue, ReadsOnlyObjectsAndArraysAsJson) {
    // 42, true, null and "x" are valid JSON scalars, yet only an object or an array counts. The
    // surrounding spaces in " [] " are accepted.
    const ReadingCase cases[] = {
        {R"({"a":1})", true}, {"[1, 2]", true},  {" [] ", true}, {"42", false},    {"true", false},
        {"null", false},      {R"("x")", false}, {"", false},    {"{oops", false}, {"none", false},
    };
    for (const auto& c : cases) {
        RemoteConfigValue value(c.text);
        // Every text in the table is valid UTF-8, so stringValue always returns it unchanged,
        // whether or not it parses.
        ASSERT_TRUE(value.stringValue()) << c.text;
        EXPECT_EQ(*value.stringValue(), c.text);
        EXPECT_EQ(value.jsonValue().has_value(), c.readsAsJson) << c.text;
    }
}

TEST(RemoteConfigValue, JsonNestedPastTheBoundIsNeverRead) {
    const auto bound = foundation::BoundedJsonParser::maxDepth;
    // Exactly maxDepth nested arrays, the deepest shape that still parses.
    const std::string atTheBound = std::string(bound, '[') + std::string(bound, ']');
    const std::string deep = std::string(50'000, '[') + std::string(50'000, ']');
    EXPECT_TRUE(RemoteConfigValue(atTheBound).jsonValue());
    EXPECT_FALSE(RemoteConfigValue::nestsTooDeep(atTheBound));

    RemoteConfigValue value(deep);
    EXPECT_FALSE(value.jsonValue());
    EXPECT_EQ(value.stringValue(), deep);
    EXPECT_TRUE(RemoteConfigValue::nestsTooDeep(deep));
    // Leading whitespace and an enclosing object still count as JSON, so the depth check applies.
    EXPECT_TRUE(RemoteConfigValue::nestsTooDeep(" {\"a\":" + deep + "}"));
    // Any non-whitespace character before the bracket makes the text plain, so depth is never
    // measured.
    EXPECT_FALSE(RemoteConfigValue::nestsTooDeep("x" + deep)) << "plain text is never read as JSON";
}

TEST(RemoteConfigValue, TextThatIsNotUtf8OffersNoTextAndNoJson) {
    // Each string breaks UTF-8 in a different way. The last one is otherwise valid JSON, which
    // shows the UTF-8 check also blocks jsonValue.
    const std::string illFormed[] = {
        "\xff",              // never a UTF-8 byte
        "abc\xc3",           // cut off after a lead byte
        "\xc0\xaf",          // overlong form of '/'
        "\xe0\x80\xaf",      // overlong in three bytes
        "\xed\xa0\x80",      // a surrogate
        "\xf4\x90\x80\x80",  // past U+10FFFF
        "[\"\x80\"]",        // a stray continuation byte inside JSON
    };
    for (const auto& text : illFormed) {
        RemoteConfigValue value(text);
        EXPECT_FALSE(value.stringValue()) << testing::PrintToString(text);
        EXPECT_FALSE(value.jsonValue()) << testing::PrintToString(text);
    }
}

TEST(RemoteConfigValue, WellFormedMultiByteTextIsKept) {
    // Covers two-, three- and four-byte UTF-8 sequences.
    const std::string text = "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x91\x93";  // café € and a glasses emoji
    RemoteConfigValue value(text);
    ASSERT_TRUE(value.stringValue());
    EXPECT_EQ(*value.stringValue(), text);
}

TEST(RemoteConfigValue, DefaultValueOffersNothing) {
    RemoteConfigValue value;
    EXPECT_FALSE(value.stringValue());
    EXPECT_FALSE(value.jsonValue());
}

}  // namespace
}  // namespace services
