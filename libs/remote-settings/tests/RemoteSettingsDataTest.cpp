#include "remote_settings/RemoteSettingsData.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "FakeRemoteConfig.h"
#include "foundation/BoundedJsonParser.h"

namespace remote_settings {
namespace {

using nlohmann::json;

struct ConversionCase {
    std::string text;
    std::optional<json> expected;
};

void PrintTo(const ConversionCase& c, std::ostream* out) {
    *out << testing::PrintToString(c.text);
}

class RemoteValueConversion : public testing::TestWithParam<ConversionCase> {};

TEST_P(RemoteValueConversion, FollowsTheConversionTable) {
    const auto& c = GetParam();
    auto result = RemoteSettingsData::convert(services::RemoteConfigValue(c.text));
    ASSERT_EQ(result.has_value(), c.expected.has_value());
    if (!result) return;
    // Type first: nlohmann counts 10 and 10.0 as equal.
    EXPECT_EQ(result->type_name(), std::string(c.expected->type_name()));
    EXPECT_EQ(result->dump(), c.expected->dump());
}

const std::int64_t maxInteger = std::numeric_limits<std::int64_t>::max();
const std::int64_t minInteger = std::numeric_limits<std::int64_t>::min();

INSTANTIATE_TEST_SUITE_P(
    Texts, RemoteValueConversion,
    testing::Values(
        // Empty texts are left out.
        ConversionCase{"", std::nullopt},
        // Objects and arrays come as the backend reads them.
        ConversionCase{R"({"a": [1, "b"]})", json::parse(R"({"a": [1, "b"]})")},
        ConversionCase{"[1, 2.5]", json::parse("[1, 2.5]")},
        // Booleans in any case, with white space and line breaks around them.
        ConversionCase{"true", true}, ConversionCase{"TRUE", true}, ConversionCase{"  tRuE \n", true},
        ConversionCase{"False", false}, ConversionCase{"\t\r\nfalse\v\f", false},
        ConversionCase{"\xc2\xa0true\xe3\x80\x80", true},  // no-break space and ideographic space
        ConversionCase{"\xe2\x80\xa8true\xc2\x85", true},  // line separator and next line
        ConversionCase{"truee", "truee"},
        ConversionCase{"\xe2\x80\x8btrue", "\xe2\x80\x8btrue"},  // zero width: no space
        // Whole 64-bit integers, with an optional sign.
        ConversionCase{"10", 10}, ConversionCase{"+10", 10}, ConversionCase{"-10", -10},
        ConversionCase{" 42\t", 42}, ConversionCase{"007", 7},
        ConversionCase{"9223372036854775807", maxInteger}, ConversionCase{"-9223372036854775808", minInteger},
        // One past the range is no integer but still a number.
        ConversionCase{"9223372036854775808", 9223372036854775808.0},
        // Floating point, read in the C locale whatever the process's locale.
        ConversionCase{"1.5", 1.5}, ConversionCase{"4.5", 4.5}, ConversionCase{" -0.25 ", -0.25},
        ConversionCase{".5", 0.5}, ConversionCase{"1e3", 1000.0}, ConversionCase{"0x10", 16.0},
        ConversionCase{"1e-400", 0.0}, ConversionCase{"1,5", "1,5"},
        // Anything else is the text as received, untrimmed.
        ConversionCase{"none", "none"}, ConversionCase{"remote", "remote"},
        ConversionCase{"10 apples", "10 apples"}, ConversionCase{" 10 apples ", " 10 apples "},
        ConversionCase{"   ", "   "}, ConversionCase{"-", "-"}, ConversionCase{"+", "+"},
        ConversionCase{"1.5.2", "1.5.2"}, ConversionCase{"null", "null"},
        // JSON has no infinity or not-a-number: those readings stay text.
        ConversionCase{"nan", "nan"}, ConversionCase{"NaN", "NaN"}, ConversionCase{"inf", "inf"},
        ConversionCase{"-Infinity", "-Infinity"}, ConversionCase{"1e999", "1e999"},
        ConversionCase{" -1e999 ", " -1e999 "}, ConversionCase{"nan(123)", "nan(123)"}));

TEST(RemoteValueConversionEdges, ValuesWithoutTextAreLeftOut) {
    EXPECT_FALSE(RemoteSettingsData::convert(services::RemoteConfigValue()));
    EXPECT_FALSE(RemoteSettingsData::convert(services::RemoteConfigValue("ok\xff")));
}

TEST(RemoteSettingsDataMake, NothingBeforeTheFirstFetch) {
    FakeRemoteConfig config;
    config.entries = {{"source", "remote"}};
    EXPECT_FALSE(RemoteSettingsData::make(config));
}

TEST(RemoteSettingsDataMake, JoinsTheConvertedEntriesIntoOneObject) {
    FakeRemoteConfig config;
    config.status = services::RemoteConfigFetchStatus::failure;  // only "no fetch yet" holds back
    config.entries = {{"source", "remote"}, {"user_cohort", "none"}, {"empty", ""},
                      {"limit", "10"},      {"ratio", "nan"},        {"enabled", " TRUE "}};
    auto data = RemoteSettingsData::make(config);
    ASSERT_TRUE(data);
    EXPECT_EQ(
        json::parse(*data),
        json::parse(
            R"({"source": "remote", "user_cohort": "none", "limit": 10, "ratio": "nan", "enabled": true})"));
}

TEST(RemoteSettingsDataMake, AnEntryNestedTooDeepToReadGivesNoData) {
    const auto bound = foundation::BoundedJsonParser::maxDepth;
    FakeRemoteConfig config;
    config.status = services::RemoteConfigFetchStatus::success;
    // As deep as the bound allows: read, and written out whole.
    config.entries = {{"user_cohort", "b"}, {"deep", std::string(bound, '[') + std::string(bound, ']')}};
    auto data = RemoteSettingsData::make(config);
    ASSERT_TRUE(data);
    EXPECT_EQ(json::parse(*data)["deep"].dump(), std::string(bound, '[') + std::string(bound, ']'));
    // Deep enough to overflow the stack of any walk that recurses once per level.
    config.entries[1].second = std::string(50'000, '[') + std::string(50'000, ']');
    EXPECT_FALSE(RemoteSettingsData::make(config));
}

TEST(RemoteSettingsDataMake, NoEntriesGiveAnEmptyObject) {
    FakeRemoteConfig config;
    config.status = services::RemoteConfigFetchStatus::success;
    EXPECT_EQ(RemoteSettingsData::make(config), "{}");
}

}  // namespace
}  // namespace remote_settings
