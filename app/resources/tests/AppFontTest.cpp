/*
 * Checks that appFont gives the bundled Inter face only when the first preferred language is
 * English, and the system font at the same size and weight otherwise. It also checks that a weight
 * with no bundled face raises an assertion and falls back to the system font. The fixture swaps in
 * a preferred-language list and an assertion handler for each test, and gathers the assertion
 * messages in failures_.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "foundation/Locale.h"
#include "foundation/ScopedReplacement.h"
#include "fundrel/Assertions.h"
#include "resources/AppFont.h"

namespace vistrel {
namespace {

class AppFontTest : public ::testing::Test {
protected:
    std::vector<std::string> failures_;
    foundation::ScopedReplacement<std::optional<std::vector<std::string>>> languages_{
        foundation::Locale::preferredLanguagesSlot()};

private:
    // Assertion failures are collected here instead of going to the usual handler, so a test can
    // check their count and text.
    foundation::ScopedReplacement<fundrel::AssertionHandler> handler_{
        fundrel::assertionHandlerSlot(),
        [this](const fundrel::AssertionFailure& f) { failures_.push_back(f.message); }};
};

struct LanguageCase {
    std::vector<std::string> languages;
    bool appFace;
};

class AppFontLanguageTest : public AppFontTest, public ::testing::WithParamInterface<LanguageCase> {};

// Only a first preferred language whose first "-" part is exactly "en" gets the application face.
TEST_P(AppFontLanguageTest, FollowsTheFirstPreferredLanguage) {
    languages_.replace(GetParam().languages);
    const ui::Font font = appFont(18, ui::FontWeight::medium);
    if (GetParam().appFace) {
        EXPECT_EQ(font.name(), "Inter-Medium");
    } else {
        EXPECT_EQ(font, ui::Font::system(18, ui::FontWeight::medium));
    }
    EXPECT_TRUE(failures_.empty());
}

// An empty list counts as English. The cases en_US, EN and -en show that the match is
// case-sensitive and splits only at a hyphen. The case de then en shows that only the first
// language counts.
INSTANTIATE_TEST_SUITE_P(Languages, AppFontLanguageTest,
                         ::testing::Values(LanguageCase{{}, true}, LanguageCase{{"en"}, true},
                                           LanguageCase{{"en-US"}, true}, LanguageCase{{"en-GB", "de"}, true},
                                           LanguageCase{{"ru"}, false}, LanguageCase{{"de", "en"}, false},
                                           LanguageCase{{"en_US"}, false}, LanguageCase{{"EN"}, false},
                                           LanguageCase{{"-en"}, false}));

TEST_F(AppFontTest, WeightWithoutAFaceIsReportedAndFallsBackToTheSystemFont) {
    languages_.replace(std::vector<std::string>{"en"});
    for (const ui::FontWeight weight :
         {ui::FontWeight::semibold, ui::FontWeight::ultraLight, ui::FontWeight::heavy}) {
        // Cleared for each weight, so each weight must raise exactly one message of its own.
        failures_.clear();
        EXPECT_EQ(appFont(15, weight), ui::Font::system(15, weight));
        EXPECT_EQ(failures_, std::vector<std::string>{"font weight is not provided"});
    }
}

TEST_F(AppFontTest, OtherLanguagesGetTheSystemFontEvenForWeightsWithoutAFace) {
    // The language is decided before any weight is looked at, so semibold raises nothing for
    // Japanese.
    languages_.replace(std::vector<std::string>{"ja"});
    EXPECT_EQ(appFont(15, ui::FontWeight::semibold), ui::Font::system(15, ui::FontWeight::semibold));
    EXPECT_TRUE(failures_.empty());
}

}  // namespace
}  // namespace vistrel
