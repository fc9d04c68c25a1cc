/*
 * Tests the domain enums' raw-value coding. Each case maps to and from a fixed string, matched
 * whole and case-sensitively, and its hash is the hash of that string. Sets of vision tests code
 * as JSON arrays of raw strings, and single values code as JSON strings. The file also tests
 * VisionLoss severity through worse and maximumLoss, and language lookup from a locale code. That
 * lookup runs under a fixture that captures assertion failures, so the test can show none are
 * raised.
 */
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

#include "core/DecodingError.h"
#include "core/Eye.h"
#include "core/Language.h"
#include "core/RawValueCoding.h"
#include "core/VisionLoss.h"
#include "core/VisionTest.h"
#include "foundation/ScopedReplacement.h"
#include "fundrel/Assertions.h"

using namespace vistrel;

namespace {

// For each test, installs an assertion handler that collects failures instead of acting on them;
// because it is a member, it lives exactly as long as the fixture.
class CountingAssertions : public ::testing::Test {
protected:
    std::vector<fundrel::AssertionFailure> failures;

private:
    // Declared after failures, so members are built in an order where the vector exists before the
    // handler that pushes to it, and the handler is destroyed first.
    foundation::ScopedReplacement<fundrel::AssertionHandler> handler_{
        fundrel::assertionHandlerSlot(),
        [this](const fundrel::AssertionFailure& f) { failures.push_back(f); }};
};

}  // namespace

TEST(RawValueTest, EveryCaseRoundTripsThroughItsRawValue) {
    struct Row {
        VisionTest test;
        const char* raw;
    };
    for (auto [test, raw] :
         {Row{VisionTest::colorBlindness, "color-blindness"}, Row{VisionTest::visualAcuity, "visual-acuity"},
          Row{VisionTest::contrastVision, "contrast-vision"}, Row{VisionTest::visualField, "visual-field"},
          Row{VisionTest::astigmatism, "astigmatism"}}) {
        EXPECT_EQ(rawValue(test), raw);
        EXPECT_EQ(fromRawValue<VisionTest>(raw), test) << raw;
    }
    EXPECT_EQ(rawValue(Eye::left), "left");
    EXPECT_EQ(fromRawValue<Eye>("right"), Eye::right);
    EXPECT_EQ(rawValue(VisionLoss::severe), "severe");
    EXPECT_EQ(fromRawValue<VisionLoss>("slight"), VisionLoss::slight);
}

// Underscores, capitals, surrounding spaces, prefixes and the empty string all yield nullopt; only
// the exact raw string matches.
TEST(RawValueTest, ConstructionMatchesTheWholeStringCaseSensitively) {
    for (const char* raw : {"visual_acuity", "Visual-Acuity", "visual-acuity ", " visual-acuity", "visual",
                            "", "VISUAL-ACUITY"}) {
        EXPECT_EQ(fromRawValue<VisionTest>(raw), std::nullopt) << '"' << raw << '"';
    }
    EXPECT_EQ(fromRawValue<Eye>("Left"), std::nullopt);
    EXPECT_EQ(fromRawValue<VisionLoss>("None"), std::nullopt);
    EXPECT_EQ(fromRawValue<Language>("EN"), std::nullopt);
}

// Equal raw strings give equal hashes, so the duplicate visualAcuity collapses and the set keeps
// two members.
TEST(RawValueTest, HashingFeedsOnlyTheRawString) {
    for (auto test : allVisionTests()) {
        EXPECT_EQ(std::hash<VisionTest>{}(test), std::hash<std::string_view>{}(rawValue(test)));
    }
    EXPECT_EQ(std::hash<Eye>{}(Eye::right), std::hash<std::string_view>{}("right"));
    std::unordered_set<VisionTest> tests{VisionTest::visualAcuity, VisionTest::visualAcuity,
                                         VisionTest::astigmatism};
    EXPECT_EQ(tests.size(), 2u);
}

// allVisionTests returns the same object on every call, as the address check shows, listing the
// five cases in declaration order.
TEST(VisionTestTest, AllListsTheFiveTestsInDeclarationOrder) {
    const std::vector<VisionTest> expected{VisionTest::colorBlindness, VisionTest::visualAcuity,
                                           VisionTest::contrastVision, VisionTest::visualField,
                                           VisionTest::astigmatism};
    EXPECT_EQ(std::vector<VisionTest>(allVisionTests().begin(), allVisionTests().end()), expected);
    EXPECT_EQ(&allVisionTests(), &allVisionTests());
}

// std::set orders members by the enum, so colorBlindness is written before visualAcuity.
// Duplicates in decoded input collapse into one member.
TEST(VisionTestTest, ASetOfTestsEncodesAsTheRawStringsOfItsMembers) {
    std::set<VisionTest> tests{VisionTest::visualAcuity, VisionTest::visualAcuity,
                               VisionTest::colorBlindness};
    EXPECT_EQ(tests.size(), 2u);
    EXPECT_EQ(encodeVisionTests(tests), R"(["color-blindness","visual-acuity"])");
    EXPECT_EQ(encodeVisionTests({}), "[]");
    EXPECT_EQ(decodeVisionTests(encodeVisionTests(tests)), tests);
    EXPECT_EQ(decodeVisionTests(R"(["astigmatism","astigmatism"])"), std::set{VisionTest::astigmatism});
}

// One unknown or non-string element fails the whole array. A bare string, an object, truncated
// text, empty text and non-JSON text also throw.
TEST(VisionTestTest, DecodingFailsOnAnUnknownRawValueOrMalformedData) {
    for (const char* json :
         {R"(["visual-acuity","visual_acuity"])", R"(["Visual-Acuity"])", R"(["visual-acuity",1])",
          R"("visual-acuity")", R"({"a":1})", "[", "", "not json"}) {
        EXPECT_THROW(decodeVisionTests(json), DecodingError) << json;
    }
}

// An unknown raw value ("both") and a non-string value (7) both throw DecodingError.
TEST(VisionTestTest, ASingleValueCodesAsItsRawString) {
    EXPECT_EQ(encodeRawValue(VisionTest::visualField), R"("visual-field")");
    EXPECT_EQ(decodeRawValue<VisionTest>(R"("visual-field")"), VisionTest::visualField);
    EXPECT_EQ(encodeRawValue(Eye::left), R"("left")");
    EXPECT_EQ(decodeRawValue<Eye>(R"("right")"), Eye::right);
    EXPECT_THROW(decodeRawValue<Eye>(R"("both")"), DecodingError);
    EXPECT_THROW(decodeRawValue<Eye>("7"), DecodingError);
}

// Severity runs none < slight < medium < severe, and worse gives the same result in either
// argument order.
TEST(VisionLossTest, TheWorseOfTwoEyesIsTheMoreSevere) {
    struct Row {
        VisionLoss a, b, worse;
    };
    for (auto [a, b, expected] : {Row{VisionLoss::slight, VisionLoss::severe, VisionLoss::severe},
                                  Row{VisionLoss::medium, VisionLoss::medium, VisionLoss::medium},
                                  Row{VisionLoss::none, VisionLoss::slight, VisionLoss::slight},
                                  Row{VisionLoss::none, VisionLoss::none, VisionLoss::none},
                                  Row{VisionLoss::severe, VisionLoss::none, VisionLoss::severe}}) {
        EXPECT_EQ(worse(a, b), expected);
        EXPECT_EQ(worse(b, a), expected);
    }
}

// An empty list has no maximum, so the result is nullopt rather than none.
TEST(VisionLossTest, TheMaximumOfAListFollowsSeverityAndAnEmptyListHasNone) {
    EXPECT_EQ(maximumLoss({}), std::nullopt);
    std::vector losses{VisionLoss::slight, VisionLoss::none, VisionLoss::medium, VisionLoss::slight};
    EXPECT_EQ(maximumLoss(losses), VisionLoss::medium);
    std::vector one{VisionLoss::none};
    EXPECT_EQ(maximumLoss(one), VisionLoss::none);
}

using LanguageTest = CountingAssertions;

// Only the part before the first dash counts, and it must match exactly in lower case. "ja--JP"
// and "tr-" still resolve, while "-en" has an empty first part and "en_US" is read whole, so both
// fall to other. None of these inputs may trigger an assertion failure.
TEST_F(LanguageTest, TheFirstDashSeparatedPartNamesTheLanguage) {
    struct Row {
        const char* code;
        Language language;
    };
    for (auto [code, language] :
         {Row{"pt-BR", Language::pt}, Row{"zh-Hans-CN", Language::zh}, Row{"en", Language::en},
          Row{"other", Language::other}, Row{"", Language::other}, Row{"-en", Language::other},
          Row{"en_US", Language::other}, Row{"EN", Language::other}, Row{"En-us", Language::other},
          Row{"ja--JP", Language::ja}, Row{"tr-", Language::tr}, Row{"xx", Language::other}}) {
        EXPECT_EQ(languageForCode(code), language) << '"' << code << '"';
    }
    EXPECT_TRUE(failures.empty());
}

// allCases lists the languages in this order, and each raw value followed by "-XX" maps back to
// its case; "other-XX" gives other.
TEST(LanguageRawValueTest, EveryCaseIsNamedByItsRawValue) {
    const std::vector<std::string> raws{"en", "es", "pt", "ru", "de", "fr", "id",   "it",
                                        "ja", "ko", "th", "tr", "vi", "zh", "other"};
    auto cases = allCases<Language>();
    ASSERT_EQ(cases.size(), raws.size());
    for (std::size_t i = 0; i < raws.size(); ++i) {
        EXPECT_EQ(rawValue(cases[i]), raws[i]);
        EXPECT_EQ(languageForCode(raws[i] + "-XX"), cases[i]);
    }
}
