/*
 * Tests the contrast test: the geometric opacity levels, grading by the faintest opacity read, and
 * the two-eye view model. The model asks the levels from 0.5 down to 0.01 and ends an eye after
 * three mistake points. play drives the model with a script in which 'R' answers the shown letter,
 * 'W' answers a wrong option taken from wrongOption, and any other character (written 'N') answers
 * nothing. PublicationLog checks the order of publications when the model switches eyes. The left
 * eye always runs first, and the right eye reuses the same questions.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "AcuityTestSupport.h"
#include "PublicationLog.h"
#include "core/ContrastVisionTestResult.h"
#include "core/ContrastVisionTestViewModel.h"
#include "core/Letters.h"

using namespace vistrel;

namespace {

// ASSERT_TRUE returns only from play, so a script that outlives the run stops at the first step
// after the end.
void play(ContrastVisionTestViewModel& model, const std::string& script) {
    for (char step : script) {
        ASSERT_TRUE(model.question.value()) << script;
        const auto& question = *model.question.value();
        // Any step other than 'R' or 'W' sends the empty answer, and only 'R' may return true.
        std::string value = step == 'R' ? question.letter : step == 'W' ? wrongOption(question) : "";
        EXPECT_EQ(model.answer(value), step == 'R');
    }
}

// The level at i is 0.01 × 50^(i/10). For example, i = 5 gives 0.01 × √50 ≈ 0.070711, and i = 10
// gives 0.5.
const std::vector<double> elevenLevels{0.01,     0.014788, 0.021867, 0.032336, 0.047818, 0.070711,
                                       0.104564, 0.154625, 0.228653, 0.338122, 0.5};

}  // namespace

// The lowest level is exactly 0.01, while the top level is 0.5 only up to rounding of the powers.
TEST(OpacityLevelsTest, ElevenLevelsRiseGeometricallyFromOnePercentToFifty) {
    auto levels = ContrastVisionTestResult::opacityLevels(11);
    ASSERT_EQ(levels.size(), elevenLevels.size());
    for (std::size_t i = 0; i < levels.size(); ++i) EXPECT_NEAR(levels[i], elevenLevels[i], 0.0000005) << i;
    EXPECT_EQ(levels.front(), 0.01);
    EXPECT_NEAR(levels.back(), 0.5, 1e-15);
}

// Two levels are exactly the two ends, 0.01 and 0.01 × 50; a count below two yields an empty list,
// negative counts included.
TEST(OpacityLevelsTest, FewerThanTwoLevelsGiveNone) {
    EXPECT_EQ(ContrastVisionTestResult::opacityLevels(2), (std::vector<double>{0.01, 0.01 * 50.0}));
    for (int count : {1, 0, -1, -100})
        EXPECT_TRUE(ContrastVisionTestResult::opacityLevels(count).empty()) << count;
}

// level indexes the ascending levels, so 10 means 0.5 and 0 means 0.01. Reading only 0.5 gives 0%,
// just like no entry at all. In this table, levels 0 to 3 grade none, 4 to 6 grade medium and 7 to
// 10 grade severe; no row grades slight.
TEST(ContrastVisionTestResultTest, GradesFollowTheFaintestOpacityRead) {
    struct Row {
        int level;  // -1: no letter read
        const char* valueText;
        VisionLoss loss;
    };
    const std::vector<Row> table{
        {-1, "0%", VisionLoss::severe}, {10, "0%", VisionLoss::severe}, {9, "33%", VisionLoss::severe},
        {8, "55%", VisionLoss::severe}, {7, "70%", VisionLoss::severe}, {6, "80%", VisionLoss::medium},
        {5, "87%", VisionLoss::medium}, {4, "92%", VisionLoss::medium}, {3, "95%", VisionLoss::none},
        {2, "97%", VisionLoss::none},   {1, "99%", VisionLoss::none},   {0, "100%", VisionLoss::none},
    };
    auto levels = ContrastVisionTestResult::opacityLevels(11);
    for (auto [level, valueText, loss] : table) {
        ContrastVisionTestResult result;
        // Only the left eye gets an entry; leaving it unset is how the table models "no letter
        // read".
        if (level >= 0) result.visibleOpacity[Eye::left] = levels[static_cast<std::size_t>(level)];
        SCOPED_TRACE(valueText);
        EXPECT_EQ(result.valueText(Eye::left), valueText);
        EXPECT_EQ(result.loss(Eye::left), loss);
    }
}

// The default run has 11 questions in descending opacity, so question i uses elevenLevels[10 - i].
// Each question offers four distinct letters from lettersWithoutIO, one of which is its own
// letter.
TEST(ContrastVisionTestViewModelTest, TheRunGoesFromFiftyPercentToOneWithFourLettersEach) {
    ContrastVisionTestViewModel model;
    const auto& questions = model.questions.value();
    ASSERT_EQ(questions.size(), 11u);
    for (std::size_t i = 0; i < questions.size(); ++i) {
        const auto& question = questions[i];
        EXPECT_NEAR(question.opacity, elevenLevels[10 - i], 0.0000005);
        ASSERT_EQ(question.options.size(), 4u);
        EXPECT_EQ(std::set(question.options.begin(), question.options.end()).size(), 4u);
        for (const auto& option : question.options) {
            EXPECT_NE(lettersWithoutIO().find(option), std::string::npos) << option;
        }
        EXPECT_NE(std::find(question.options.begin(), question.options.end(), question.letter),
                  question.options.end());
    }
    EXPECT_EQ(model.question.value(), questions.front());
    EXPECT_EQ(model.progress->value, 0);
}

// Progress counts over both eyes' 22 questions, so it is i/22 on the left eye and 0.5 + i/22 on
// the right. Once the left eye's eleven questions are done, the eye becomes right and the index
// and mistakes reset to 0. Both eyes then record the faintest opacity, 0.01.
TEST(ContrastVisionTestViewModelTest, EveryAnswerMovesOnAndTheRightEyeGetsTheSameRun) {
    ContrastVisionTestViewModel model;
    const auto run = model.questions.value();
    const std::string script = "RWRRWRRRRRR";  // two mistake points: the eye sees every letter
    for (std::size_t i = 0; i < script.size(); ++i) {
        EXPECT_EQ(model.questionIndex.value(), static_cast<int>(i));
        EXPECT_DOUBLE_EQ(model.progress->value, static_cast<double>(i) / 22);
        play(model, script.substr(i, 1));
    }
    EXPECT_EQ(model.eye.value(), Eye::right);
    EXPECT_EQ(model.questionIndex.value(), 0);
    EXPECT_EQ(model.numberOfMistakes.value(), 0);
    EXPECT_EQ(model.question.value(), run.front());
    EXPECT_EQ(model.progress->value, 0.5);
    EXPECT_EQ(model.questions.value(), run);
    for (std::size_t i = 0; i < 11; ++i) {
        EXPECT_DOUBLE_EQ(model.progress->value, 0.5 + static_cast<double>(i) / 22);
        EXPECT_EQ(model.question.value(), run[i]);
        play(model, "R");
    }
    EXPECT_EQ(model.question.value(), std::nullopt);
    EXPECT_EQ(model.progress->value, 1);
    EXPECT_EQ(model.result->at(Eye::left), run.back().opacity);
    EXPECT_EQ(model.result->at(Eye::right), run.back().opacity);
}

// Ten right answers reach the last question, and a wrong answer there makes the eleventh step. The
// log shows the mistake and the index 11 being published before the eye switch, and then the
// reset, the first question and progress 0.5. A wrong answer leaves the result map unchanged, so
// no "result" line appears.
TEST(ContrastVisionTestViewModelTest, TheEyeSwitchPublishesInOrder) {
    ContrastVisionTestViewModel model;
    play(model, "RRRRRRRRRR");
    PublicationLog log;
    log.watch(model.eye, "eye", [](Eye e) { return std::string(rawValue(e)); });
    log.watch(model.progress, "progress", [](fundrel::Percent p) { return std::to_string(p.value); });
    log.watch(model.result, "result",
              [](const std::map<Eye, double>& r) { return std::to_string(r.size()); });
    log.watch(model.question, "question", [](const std::optional<ContrastVisionTestQuestion>& q) {
        return q ? std::to_string(q->opacity) : std::string("none");
    });
    log.watch(model.questionIndex, "index", [](int n) { return std::to_string(n); });
    log.watch(model.numberOfMistakes, "mistakes", [](int n) { return std::to_string(n); });
    log.start();
    play(model, "W");
    EXPECT_EQ(log.lines(),
              (std::vector<std::string>{"mistakes=1", "index=11", "eye=right", "index=0", "mistakes=0",
                                        "question=0.500000", "progress=0.500000"}));
}

// 'W' costs one mistake point and the empty answer costs two, so "NW" (2 + 1) and "NN" (4) both
// end the left eye, while "NRRR" (2) continues. Right answers do not reduce the points. Each right
// answer records the current question's opacity for the eye, replacing any earlier entry.
TEST(ContrastVisionTestViewModelTest, ThreeMistakePointsEndAnEye) {
    struct Row {
        const char* script;
        bool leftEnded;
        int index;                    // of the left eye, while it goes on
        std::optional<int> faintest;  // position in the run of the left eye's entry
    };
    const std::vector<Row> table{
        {"WWW", true, 0, std::nullopt},
        {"NW", true, 0, std::nullopt},
        {"NN", true, 0, std::nullopt},
        {"NRRR", false, 4, 3},
        {"NRRRW", true, 0, 3},
        // Right at 0.5, 0.338, 0.229 and 0.155, wrong at 0.105, right at 0.071, then wrong twice.
        {"RRRRWRWW", true, 0, 5},
        // A wrong answer never removes the entry; a later right one replaces it.
        {"RW", false, 2, 0},
        {"RWR", false, 3, 2},
    };
    auto run = ContrastVisionTestResult::opacityLevels(11);
    for (const auto& [script, leftEnded, index, faintest] : table) {
        SCOPED_TRACE(script);
        ContrastVisionTestViewModel model;
        play(model, script);
        // An ended left eye shows up as the model being on the right eye with its index back at 0.
        EXPECT_EQ(model.eye.value(), leftEnded ? Eye::right : Eye::left);
        EXPECT_EQ(model.questionIndex.value(), index);
        auto found = model.result->find(Eye::left);
        if (faintest) {
            ASSERT_NE(found, model.result->end());
            EXPECT_EQ(found->second, model.questions.value()[static_cast<std::size_t>(*faintest)].opacity);
        } else {
            EXPECT_EQ(found, model.result->end());
        }
    }
}

// The table's specimen reads 0.070711 (level 5) at best, which is 87% and medium. The right eye
// was never played, so it has no entry and grades 0% and severe.
TEST(ContrastVisionTestViewModelTest, TheSpecimenRunGradesMedium) {
    ContrastVisionTestViewModel model;
    play(model, "RRRRWRWW");
    ContrastVisionTestResult result{model.result.value()};
    EXPECT_NEAR(result.visibleOpacity.at(Eye::left), 0.070711, 0.0000005);
    EXPECT_EQ(result.valueText(Eye::left), "87%");
    EXPECT_EQ(result.loss(Eye::left), VisionLoss::medium);
    EXPECT_EQ(result.valueText(Eye::right), "0%");
    EXPECT_EQ(result.loss(Eye::right), VisionLoss::severe);
}

// Three wrong answers end each eye, so six end the run with the index left at 11. Later answers
// return false and publish nothing.
TEST(ContrastVisionTestViewModelTest, AnAnswerAfterTheEndReturnsFalseAndPublishesNothing) {
    ContrastVisionTestViewModel model;
    play(model, "WWWWWW");
    EXPECT_EQ(model.question.value(), std::nullopt);
    EXPECT_EQ(model.questionIndex.value(), 11);
    PublicationLog log;
    log.watch(model.questionIndex, "index", [](int n) { return std::to_string(n); });
    log.watch(model.numberOfMistakes, "mistakes", [](int n) { return std::to_string(n); });
    log.watch(model.result, "result",
              [](const std::map<Eye, double>& r) { return std::to_string(r.size()); });
    log.start();
    EXPECT_FALSE(model.answer(""));
    EXPECT_FALSE(model.answer("A"));
    EXPECT_TRUE(log.lines().empty());
}

// Counts below two yield no questions, so the run is over at once and both eyes grade 0% and
// severe.
TEST(ContrastVisionTestViewModelTest, FewerThanTwoLevelsEndTheRunAtOnce) {
    for (int count : {1, 0, -3}) {
        ContrastVisionTestViewModel model(count);
        EXPECT_TRUE(model.questions->empty());
        EXPECT_EQ(model.question.value(), std::nullopt);
        EXPECT_EQ(model.progress->value, 1);
        EXPECT_FALSE(model.answer(""));
        EXPECT_FALSE(model.answer("A"));
        ContrastVisionTestResult result{model.result.value()};
        for (Eye eye : {Eye::left, Eye::right}) {
            EXPECT_EQ(result.valueText(eye), "0%");
            EXPECT_EQ(result.loss(eye), VisionLoss::severe);
        }
    }
}

// Two levels make four questions across both eyes, so each answer advances progress by 0.25.
TEST(ContrastVisionTestViewModelTest, TwoLevelsAskTwoQuestionsPerEye) {
    ContrastVisionTestViewModel model(2);
    ASSERT_EQ(model.questions->size(), 2u);
    play(model, "R");
    EXPECT_EQ(model.progress->value, 0.25);
    play(model, "R");
    EXPECT_EQ(model.progress->value, 0.5);
    play(model, "RR");
    EXPECT_EQ(model.progress->value, 1);
}
