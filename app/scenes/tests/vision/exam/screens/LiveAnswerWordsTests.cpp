/*
 * Tests the global answer-words lookup of VisionTestQuestion. Creating the questions screen
 * installs a lookup that reads yes and no from the localized strings. installLiveAnswerWordsIfNone
 * leaves an already installed lookup in place. The fixture clears the slot first and puts the
 * saved lookup back when each test ends.
 */
#include <gtest/gtest.h>

#include <memory>

#include "resources/LocalizedStrings.h"
#include "scenes/vision/exam/screens/LiveAnswerWords.h"
#include "scenes/vision/exam/screens/VisionTestQuestionsViewController.h"

namespace vistrel {
namespace {

// Puts back whatever lookup was installed before the test.
class LiveAnswerWordsTest : public testing::Test {
protected:
    ~LiveAnswerWordsTest() override { VisionTestQuestion::setAnswerWordsLookup(std::move(saved_)); }

    VisionTestQuestion::AnswerWordsLookup saved_ = VisionTestQuestion::setAnswerWordsLookup(nullptr);
};

TEST_F(LiveAnswerWordsTest, TheQuestionScreenBuildsItsTablesFromTheStringsTable) {
    std::make_shared<VisionTestQuestionsViewController>(VisionTest::astigmatism);
    // setAnswerWordsLookup returns the previous lookup, so swapping in nullptr reads out whatever
    // is installed.
    auto installed = VisionTestQuestion::setAnswerWordsLookup(nullptr);
    ASSERT_TRUE(installed);
    EXPECT_EQ(installed().yes, LocalizedStrings::yes());
    EXPECT_EQ(installed().no, LocalizedStrings::no());
}

TEST_F(LiveAnswerWordsTest, AnInstalledLookupStays) {
    VisionTestQuestion::setAnswerWordsLookup([] { return VisionTestQuestion::AnswerWords{"ja", "nein"}; });
    installLiveAnswerWordsIfNone();
    auto installed = VisionTestQuestion::setAnswerWordsLookup(nullptr);
    ASSERT_TRUE(installed);
    EXPECT_EQ(installed().yes, "ja");
}

}  // namespace
}  // namespace vistrel
