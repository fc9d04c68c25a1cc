/*
 * Tests the acuity view model: each eye, left first, is shown letters at rising acuity levels.
 * Every level needs a set number of right answers before the next one starts. Wrong letters and
 * "Nothing" add mistake points, and these end an eye early. Each passed level is stored in
 * `result` for its eye, and `progress` counts passed levels over 22, with the right eye starting
 * at one half. The `play` helper reads the current question to pick a right, wrong or empty
 * answer, and `PublicationLog` checks the order in which the model's properties publish.
 */
#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <string>
#include <vector>

#include "AcuityTestSupport.h"
#include "PublicationLog.h"
#include "core/Letters.h"
#include "core/VisualAcuityTestViewModel.h"

using namespace vistrel;

namespace {

// The index value once both eyes have been ended by mistakes.
constexpr int ended = std::numeric_limits<int>::max();

std::string eyeText(Eye eye) {
    return std::string(rawValue(eye));
}

// Answers by script: 'R' the letter shown, 'W' another letter, 'N' "Nothing".
void play(VisualAcuityTestViewModel& model, const std::string& script) {
    // A failed ASSERT inside this helper returns only from `play`, and the test goes on.
    for (char step : script) {
        ASSERT_TRUE(model.currentQuestion.value()) << script;
        const auto& question = *model.currentQuestion.value();
        // 'W' takes another letter from `wrongOption`, and any other step gives the empty string
        // used for "Nothing".
        std::string value = step == 'R' ? question.letter : step == 'W' ? wrongOption(question) : "";
        // Only the shown letter is a right answer.
        EXPECT_EQ(model.answer(value), step == 'R');
    }
}

// Passing every level takes 6 levels × 1 + 3 × 2 + 2 × 3 = 18 right answers.
const std::string allRightOneEye(18, 'R');

}  // namespace

TEST(VisualAcuityTestViewModelTest, StartsOnTheLeftEyeAtTheFirstLevel) {
    VisualAcuityTestViewModel model;
    EXPECT_EQ(model.eye.value(), Eye::left);
    EXPECT_EQ(model.progress->value, 0);
    EXPECT_TRUE(model.result->empty());
    EXPECT_EQ(model.currentAcuityIndex.value(), 0);
    ASSERT_TRUE(model.currentQuestion.value());
    EXPECT_EQ(model.currentQuestion.value()->acuity, 0.1);
}

TEST(VisualAcuityTestViewModelTest, EachLevelNeedsItsNumberOfRightAnswers) {
    struct Row {
        double acuity;
        int needed;
    };
    const std::vector<Row> table{{0.1, 1}, {0.2, 1}, {0.3, 1}, {0.4, 1}, {0.5, 1}, {0.6, 1},
                                 {0.7, 2}, {0.8, 2}, {0.9, 2}, {1.0, 3}, {1.5, 3}};
    ASSERT_EQ(VisualAcuityTestQuestion::acuityLevels().size(), table.size());

    // One model runs through both eyes. Before each answer progress is level / 22 plus 0.5 on the
    // right eye, so right-eye level 3 reads 3/22 + 0.5.
    VisualAcuityTestViewModel model;
    for (Eye eye : {Eye::left, Eye::right}) {
        const double half = eye == Eye::right ? 0.5 : 0;
        for (std::size_t level = 0; level < table.size(); ++level) {
            const auto [acuity, needed] = table[level];
            EXPECT_EQ(VisualAcuityTestQuestion::acuityLevels()[level], acuity);
            EXPECT_EQ(VisualAcuityTestViewModel::correctAnswersNeeded(acuity), needed);
            for (int answer = 1; answer <= needed; ++answer) {
                ASSERT_EQ(model.eye.value(), eye);
                ASSERT_EQ(model.currentQuestion.value()->acuity, acuity);
                EXPECT_DOUBLE_EQ(model.progress->value, static_cast<double>(level) / 22 + half);
                play(model, "R");
                // Until the level's quota is met, the index stays put and the correct count equals
                // the answers given so far.
                if (answer < needed) {
                    EXPECT_EQ(model.currentAcuityIndex.value(), static_cast<int>(level));
                    EXPECT_EQ(model.currentAcuityCorrectAnswers.value(), answer);
                }
            }
            EXPECT_EQ(model.result->at(eye), acuity);
        }
    }
    // Passing every level leaves the index at 11, the number of levels, unlike the `ended` value
    // left when mistakes end the eyes.
    EXPECT_EQ(model.currentQuestion.value(), std::nullopt);
    EXPECT_EQ(model.progress->value, 1);
    EXPECT_EQ(model.currentAcuityIndex.value(), 11);
    EXPECT_EQ(model.result.value(), (std::map<Eye, double>{{Eye::left, 1.5}, {Eye::right, 1.5}}));
}

TEST(VisualAcuityTestViewModelTest, EighteenRightAnswersFinishTheLeftEye) {
    VisualAcuityTestViewModel model;
    play(model, allRightOneEye);
    EXPECT_EQ(model.result->at(Eye::left), 1.5);
    EXPECT_EQ(model.eye.value(), Eye::right);
    EXPECT_EQ(model.currentAcuityIndex.value(), 0);
    EXPECT_EQ(model.progress->value, 0.5);
    play(model, allRightOneEye);
    EXPECT_EQ(model.result->at(Eye::right), 1.5);
    EXPECT_EQ(model.progress->value, 1);
}

TEST(VisualAcuityTestViewModelTest, TheEyeSwitchPublishesInOrder) {
    VisualAcuityTestViewModel model;
    // Seventeen right answers leave the left eye one answer short at level 1.5, with 2 correct.
    play(model, allRightOneEye.substr(1));
    PublicationLog log;
    log.watch(model.eye, "eye", eyeText);
    log.watch(model.progress, "progress", [](fundrel::Percent p) { return std::to_string(p.value); });
    log.watch(model.result, "result",
              [](const std::map<Eye, double>& r) { return std::to_string(r.size()); });
    log.watch(model.numberOfMistakes, "mistakes", [](int n) { return std::to_string(n); });
    log.watch(model.currentAcuityCorrectAnswers, "correct", [](int n) { return std::to_string(n); });
    log.watch(model.currentAcuityIndex, "index", [](int n) { return std::to_string(n); });
    log.watch(model.currentQuestion, "question", [](const std::optional<VisualAcuityTestQuestion>& q) {
        return q ? std::to_string(q->acuity) : std::string("none");
    });
    log.start();
    play(model, "R");
    // The final right answer completes 1.5 (correct=3), records the left eye, and pushes the index
    // past the last level. Then the correct count and mistakes are reset, the eye turns right, and
    // the index goes back to 0. The first question and the halfway progress follow.
    EXPECT_EQ(log.lines(),
              (std::vector<std::string>{"correct=3", "result=1", "index=11", "correct=0", "eye=right",
                                        "index=0", "mistakes=0", "question=0.100000", "progress=0.500000"}));
}

TEST(VisualAcuityTestViewModelTest, ProgressMovesOnlyWhenALevelIsPassed) {
    VisualAcuityTestViewModel model;
    play(model, "RRRRRR");  // 0.1 ... 0.6
    EXPECT_DOUBLE_EQ(model.progress->value, 6.0 / 22);
    // A wrong answer does not move progress.
    play(model, "W");
    EXPECT_DOUBLE_EQ(model.progress->value, 6.0 / 22);
    play(model, "R");  // first of two at 0.7
    EXPECT_DOUBLE_EQ(model.progress->value, 6.0 / 22);
    play(model, "R");
    EXPECT_DOUBLE_EQ(model.progress->value, 7.0 / 22);
}

TEST(VisualAcuityTestViewModelTest, MistakePointsEndAnEye) {
    struct Row {
        const char* script;
        bool leftEnded;
        int mistakes;                  // of the left eye, while it goes on
        std::optional<double> passed;  // the left eye's entry
    };
    // A wrong letter adds one point and "Nothing" adds two, and three points end the eye. So
    // "WWW", "NW", "WN" and "NN" all end the left eye, and the shown mistakes then belong to the
    // fresh right eye. Passing levels never removes points: "NRRR" keeps 2 after passing 0.3.
    const std::vector<Row> table{
        {"W", false, 1, std::nullopt},
        {"WW", false, 2, std::nullopt},
        {"WWW", true, 0, std::nullopt},
        {"N", false, 2, std::nullopt},
        {"NW", true, 0, std::nullopt},
        {"NN", true, 0, std::nullopt},
        {"WN", true, 0, std::nullopt},
        {"NRRR", false, 2, 0.3},
        // Wrong letters at 0.3, 0.5 and 0.9 end the eye although levels were passed in between.
        {"RRWRRWRRRRRRRW", true, 0, 0.8},
        // At 0.8: right, wrong, right passes the level; the mistake point stays.
        {"RRRRRRRRRWR", false, 1, 0.8},
    };
    for (const auto& [script, leftEnded, mistakes, passed] : table) {
        SCOPED_TRACE(script);
        VisualAcuityTestViewModel model;
        play(model, script);
        EXPECT_EQ(model.eye.value(), leftEnded ? Eye::right : Eye::left);
        EXPECT_EQ(model.numberOfMistakes.value(), mistakes);
        auto found = model.result->find(Eye::left);
        EXPECT_EQ(found == model.result->end() ? std::nullopt : std::optional(found->second), passed);
        // Ending an eye by mistakes resets the index and sets progress to one half, whatever
        // levels were passed.
        if (leftEnded) {
            EXPECT_EQ(model.currentAcuityIndex.value(), 0);
            EXPECT_EQ(model.progress->value, 0.5);
        }
    }
}

// A mistake keeps the level's right answers, and passing a level resets that count but not the
// mistake points.
TEST(VisualAcuityTestViewModelTest, RightAnswersAtALevelSurviveAMistake) {
    VisualAcuityTestViewModel model;
    play(model, "RRRRRRRR");  // up to 0.8
    ASSERT_EQ(model.currentQuestion.value()->acuity, 0.8);
    play(model, "R");
    play(model, "W");
    EXPECT_EQ(model.currentAcuityCorrectAnswers.value(), 1);
    play(model, "R");
    EXPECT_EQ(model.currentQuestion.value()->acuity, 0.9);
    EXPECT_EQ(model.currentAcuityCorrectAnswers.value(), 0);
    EXPECT_EQ(model.numberOfMistakes.value(), 1);
}

TEST(VisualAcuityTestViewModelTest, AfterTheEndNothingChangesAndTheIndexStaysAtItsLargestValue) {
    VisualAcuityTestViewModel model;
    // No level is passed on either eye, so `result` stays empty.
    play(model, "WWW");  // left eye ends before 0.1
    play(model, "WWW");  // and so does the right eye
    EXPECT_EQ(model.currentAcuityIndex.value(), ended);
    EXPECT_EQ(model.currentQuestion.value(), std::nullopt);
    EXPECT_EQ(model.progress->value, 1);
    EXPECT_TRUE(model.result->empty());

    PublicationLog log;
    log.watch(model.currentAcuityIndex, "index", [](int n) { return std::to_string(n); });
    log.watch(model.numberOfMistakes, "mistakes", [](int n) { return std::to_string(n); });
    log.watch(model.progress, "progress", [](fundrel::Percent p) { return std::to_string(p.value); });
    log.start();
    // After the end every answer, including "Nothing", returns false and nothing publishes.
    for (const char* value : {"C", "", "D"}) EXPECT_FALSE(model.answer(value));
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(model.currentAcuityIndex.value(), ended);
}

TEST(VisualAcuityTestViewModelTest, AnswersAreCaseSensitive) {
    VisualAcuityTestViewModel model;
    std::string letter = model.currentQuestion.value()->letter;
    // Turns an upper-case first letter into its lower-case form, so a wrong-case answer counts as
    // one mistake point.
    letter[0] = static_cast<char>(letter[0] - 'A' + 'a');
    EXPECT_FALSE(model.answer(letter));
    EXPECT_EQ(model.numberOfMistakes.value(), 1);
}

TEST(VisualAcuityTestQuestionTest, OffersFourDifferentOptotypeLettersWithTheLetterAmongThem) {
    std::set<std::vector<std::string>> optionSets;
    for (double acuity : VisualAcuityTestQuestion::acuityLevels()) {
        for (int draw = 0; draw < 10; ++draw) {
            auto question = VisualAcuityTestQuestion::random(3, acuity);
            EXPECT_EQ(question.acuity, acuity);
            ASSERT_EQ(question.options.size(), 4u);
            // A set of size four shows that no option repeats.
            EXPECT_EQ(std::set(question.options.begin(), question.options.end()).size(), 4u);
            for (const auto& option : question.options) {
                EXPECT_NE(optotypeLetters().find(option), std::string::npos) << option;
            }
            EXPECT_NE(std::find(question.options.begin(), question.options.end(), question.letter),
                      question.options.end());
            optionSets.insert(question.options);
        }
    }
    // 110 draws must give more than 50 distinct ordered option lists.
    EXPECT_GT(optionSets.size(), 50u);  // 11880 ordered sets: repeats are rare
}

TEST(VisualAcuityTestQuestionDeathTest, AQuestionWithoutOptionsStopsTheProgram) {
    // The call must end the process with a message containing "unexpected nil". The death test
    // runs it in a child process.
    EXPECT_DEATH(VisualAcuityTestQuestion::random(-1, 0.1), "unexpected nil");
}
