/*
 * Checks how RemoteSettings is read from JSON through nlohmann's get<>, how each key falls back to
 * its default on its own, and how raw values, equality and hashing behave.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <unordered_set>
#include <vector>

#include "core/DecodingError.h"
#include "world/RemoteSettings.h"

namespace vistrel {
namespace {

// Parses the text, then converts it; a parsed value that is not an object is expected to throw
// DecodingError.
RemoteSettings decode(const char* text) {
    return nlohmann::json::parse(text).get<RemoteSettings>();
}

struct DecodeCase {
    const char* json;
    RemoteSettings::Source source;
    const char* cohort;
};

TEST(RemoteSettings, EachKeyFallsBackToItsOwnDefault) {
    using Source = RemoteSettings::Source;
    // A source that is missing, null, not a string or not the exact lower-case raw value falls
    // back to local. A user_cohort that is not a string falls back to "none", but an empty string
    // is kept. Unknown keys are ignored.
    const std::vector<DecodeCase> cases{
        {R"({})", Source::local, "none"},
        {R"({"source": "remote"})", Source::remote, "none"},
        {R"({"source": "local", "user_cohort": "b"})", Source::local, "b"},
        {R"({"source": "Remote", "user_cohort": "b"})", Source::local, "b"},
        {R"({"source": 1, "user_cohort": "b"})", Source::local, "b"},
        {R"({"source": null, "user_cohort": "b"})", Source::local, "b"},
        {R"({"source": "remote", "user_cohort": 7})", Source::remote, "none"},
        {R"({"source": "remote", "user_cohort": null})", Source::remote, "none"},
        {R"({"source": "remote", "user_cohort": ""})", Source::remote, ""},
        {R"({"user_cohort": ["a"], "other": true})", Source::local, "none"},
    };
    for (const auto& c : cases) {
        RemoteSettings settings = decode(c.json);
        EXPECT_EQ(settings.source, c.source) << c.json;
        EXPECT_EQ(settings.userCohort, c.cohort) << c.json;
    }
}

TEST(RemoteSettings, DataThatIsNotAnObjectFailsTheDecoding) {
    for (const char* json : {R"([])", R"(["source"])", R"("remote")", R"(7)", R"(null)"}) {
        EXPECT_THROW(decode(json), DecodingError) << json;
    }
}

TEST(RemoteSettings, EqualityAndHashingTakeEveryField) {
    RemoteSettings a;
    RemoteSettings b;
    b.userCohort = "other";
    RemoteSettings c;
    c.source = RemoteSettings::Source::remote;
    EXPECT_NE(a, b);
    EXPECT_NE(a, c);
    EXPECT_EQ(a, RemoteSettings{});
    // a and the second default-built value are equal, so the set holds three.
    std::unordered_set<RemoteSettings> set{a, b, c, RemoteSettings{}};
    EXPECT_EQ(set.size(), 3u);
}

TEST(RemoteSettings, CodingKeysAndSourceFollowTheRawValueConvention) {
    EXPECT_EQ(rawValue(RemoteSettings::CodingKeys::userCohort), "user_cohort");
    EXPECT_EQ(fromRawValue<RemoteSettings::CodingKeys>("user_cohort"),
              RemoteSettings::CodingKeys::userCohort);
    // Raw values must match exactly: the camel-case member name and a capitalized source both give
    // no value.
    EXPECT_FALSE(fromRawValue<RemoteSettings::CodingKeys>("userCohort").has_value());
    EXPECT_FALSE(fromRawValue<RemoteSettings::Source>("Local").has_value());
}

}  // namespace
}  // namespace vistrel
