/*
 * Tests word capitalisation, the two fixed yes/no question tables, and the view model that runs a
 * table once for the left eye and again for the right. Each answer is compared exactly with the
 * question's expected word, and a right answer adds one to that eye's entry in `result`. Each step
 * publishes `questionIndex`, `question`, `eye`, `progress` and `result`, and `PublicationLog`
 * records their order. The result turns the share of right answers into a percentage text and a
 * `VisionLoss` grade, and encodes to JSON with the per-eye map flattened into a list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PublicationLog.h"
#include "core/Capitalized.h"
#include "core/DecodingError.h"
#include "core/VisionTestQuestionsViewModel.h"

using namespace vistrel;

namespace {

// Answers by script: 'Y' Yes, 'N' No.
void play(VisionTestQuestionsViewModel& model, const std::string& script) {
    // Any character other than 'Y' answers "No", so a script needs only Y and N.
    for (char step : script) model.answer(step == 'Y' ? "Yes" : "No");
}

}  // namespace

TEST(CapitalizedTest, UpperCasesTheFirstLetterOfEachWordAndLowerCasesTheRest) {
    struct Row {
        const char* text;
        const char* capitalized;
    };
    // Words start after whitespace, including a no-break space. Letters after an apostrophe or
    // hyphen stay lower case, a word starting with a digit keeps its next letter lower case, and a
    // digraph takes its titlecase form ("ǆ" to "ǅ"). The stray byte in the last row passes through
    // unchanged while the letters around it are still capitalised.
    for (auto [text, expected] :
         {Row{"yes", "Yes"}, Row{"YES", "Yes"}, Row{"no", "No"}, Row{"", ""},
          Row{"are you SURE", "Are You Sure"}, Row{"  two\twords\nhere", "  Two\tWords\nHere"},
          Row{"o'neil x-ray", "O'neil X-ray"}, Row{"3d view", "3d View"},
          // Any script, and Unicode's spaces between words.
          Row{"да", "Да"}, Row{"НЕТ", "Нет"}, Row{"ναι όχι", "Ναι Όχι"}, Row{"évidemment", "Évidemment"},
          Row{"tak\u00A0nie", "Tak\u00A0Nie"}, Row{"ǆungla", "ǅungla"},
          // Not UTF-8: the stray byte stays.
          Row{"ab\xFF cd", "Ab\xFF Cd"}}) {
        // Streaming the input names the failing row.
        EXPECT_EQ(capitalized(text), expected) << text;
    }
}

// The visual field table expects "Yes" and then "No", so an all-"Yes" script gets only the first
// right. The astigmatism table has one question expecting "Yes". Every question offers "Yes" and
// "No".
TEST(VisionTestQuestionTest, TheTwoTablesWithYesThenNo) {
    const std::vector<std::string> yesNo{"Yes", "No"};
    const auto& field = VisionTestQuestion::visualField();
    ASSERT_EQ(field.size(), 2u);
    EXPECT_EQ(field[0],
              (VisionTestQuestion{"Do all lines and squares appear equal and regular?", "Yes", yesNo}));
    EXPECT_EQ(field[1],
              (VisionTestQuestion{"Are any parts of the grid missing, distorted or darker than the rest?",
                                  "No", yesNo}));
    const auto& astigmatism = VisionTestQuestion::astigmatism();
    ASSERT_EQ(astigmatism.size(), 1u);
    EXPECT_EQ(astigmatism[0],
              (VisionTestQuestion{"Focus on the center. Do all the lines appear in the same shade of black?",
                                  "Yes", yesNo}));
    // A table keeps its address between calls, so it is built once and shared.
    EXPECT_EQ(&VisionTestQuestion::visualField(), &field);
}

// Progress counts answers over twice the table size. Two questions give steps of 0.25 over four
// answers, and one question gives steps of 0.5 over two.
TEST(VisionTestQuestionsViewModelTest, ProgressOverBothEyes) {
    struct Row {
        const std::vector<VisionTestQuestion>* questions;
        std::vector<double> progress;  // before each answer, then at the end
    };
    for (const auto& [questions, progress] :
         {Row{&VisionTestQuestion::visualField(), {0, 0.25, 0.5, 0.75, 1}},
          Row{&VisionTestQuestion::astigmatism(), {0, 0.5, 1}}}) {
        VisionTestQuestionsViewModel model(*questions);
        for (std::size_t i = 0; i < progress.size(); ++i) {
            EXPECT_EQ(model.progress->value, progress[i]) << i;
            // The first half of the answers belongs to the left eye. Visual field has five
            // progress entries: i = 0 and 1 give 0 and 2 < 4, which is left; i = 2 gives 4 < 4,
            // which is false, so right. The eye stays right after the end.
            EXPECT_EQ(model.eye.value(), 2 * i < progress.size() - 1 ? Eye::left : Eye::right);
            if (i + 1 < progress.size()) play(model, "Y");
        }
        // After the last answer there is no question, and the index rests at the table size (2 or
        // 1) instead of going back to 0.
        EXPECT_EQ(model.question.value(), std::nullopt);
        EXPECT_EQ(model.questionIndex.value(), static_cast<int>(questions->size()));
    }
}

// After "Y", the left eye's second answer "No" is also right, since that question expects "No". So
// the left eye finishes with 2.
TEST(VisionTestQuestionsViewModelTest, TheLeftEyesLastAnswerSwitchesEyesInOrder) {
    VisionTestQuestionsViewModel model(VisionTestQuestion::visualField());
    play(model, "Y");
    PublicationLog log;
    log.watch(model.questionIndex, "index", [](int n) { return std::to_string(n); });
    log.watch(model.question, "question",
              [](const std::optional<VisionTestQuestion>& q) { return q ? q->answer : std::string("none"); });
    log.watch(model.eye, "eye", [](Eye e) { return std::string(rawValue(e)); });
    log.watch(model.progress, "progress", [](fundrel::Percent p) { return std::to_string(p.value); });
    log.watch(model.result, "result", [](const VisionTestQuestionsResult& r) {
        auto found = r.correctAnswers.find(Eye::left);
        return std::to_string(found == r.correctAnswers.end() ? 0 : found->second);
    });
    // Watching starts after the first answer, so only the eye switch is logged.
    log.start();
    EXPECT_TRUE(model.answer("No"));
    // The order subscribers see: the left count reaches 2, the index passes the end (2), the eye
    // turns right, the index resets to 0, the first question returns (expected answer "Yes") and
    // progress reaches one half.
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"result=2", "index=2", "eye=right", "index=0",
                                                     "question=Yes", "progress=0.500000"}));
    EXPECT_EQ(model.question.value(), VisionTestQuestion::visualField().front());
    EXPECT_EQ(model.result->correctAnswers.at(Eye::left), 2);
}

TEST(VisionTestQuestionsViewModelTest, EachEyeIsGradedOnItsOwnAnswers) {
    struct Row {
        const char* script;  // left eye, then right eye
        const char* leftText;
        VisionLoss left;
        const char* rightText;
        VisionLoss right;
    };
    // In "NNYN" the left eye answers N (wrong, "Yes" expected) then N (right), giving 1 of 2 = 50%
    // and medium. The right eye answers Y and N, both right, giving 100% and none.
    for (auto [script, leftText, left, rightText, right] :
         {Row{"NNYN", "50%", VisionLoss::medium, "100%", VisionLoss::none},
          Row{"YNYN", "100%", VisionLoss::none, "100%", VisionLoss::none},
          Row{"NYNY", "0%", VisionLoss::severe, "0%", VisionLoss::severe},
          Row{"YYNN", "50%", VisionLoss::medium, "50%", VisionLoss::medium}}) {
        SCOPED_TRACE(script);
        VisionTestQuestionsViewModel model(VisionTestQuestion::visualField());
        play(model, script);
        const auto& result = model.result.value();
        EXPECT_EQ(result.valueText(Eye::left), leftText);
        EXPECT_EQ(result.loss(Eye::left), left);
        EXPECT_EQ(result.valueText(Eye::right), rightText);
        EXPECT_EQ(result.loss(Eye::right), right);
    }
}

// The left eye's "N" is wrong, so no left key is created at all rather than a 0. `loss` and
// `valueText` read a missing eye as no right answers.
TEST(VisionTestQuestionsViewModelTest, AnEyeWithoutARightAnswerHasNoEntry) {
    VisionTestQuestionsViewModel model(VisionTestQuestion::astigmatism());
    play(model, "NY");
    EXPECT_EQ(model.result->correctAnswers, (std::map<Eye, int>{{Eye::right, 1}}));
    EXPECT_EQ(model.result->loss(Eye::left), VisionLoss::severe);
    EXPECT_EQ(model.result->valueText(Eye::left), "0%");
    EXPECT_EQ(model.result->loss(Eye::right), VisionLoss::none);
}

// "yes" counts as wrong but still moves on, so the "Yes" that follows answers the right eye's
// question and is right.
TEST(VisionTestQuestionsViewModelTest, OnlyTheExactWordIsRight) {
    VisionTestQuestionsViewModel model(VisionTestQuestion::astigmatism());
    EXPECT_FALSE(model.answer("yes"));
    EXPECT_TRUE(model.answer("Yes"));
    EXPECT_FALSE(model.answer("Yes"));  // the end
    EXPECT_EQ(model.result->correctAnswers, (std::map<Eye, int>{{Eye::right, 1}}));
}

// Once both eyes are done, answers return false and neither the index nor the result publishes.
TEST(VisionTestQuestionsViewModelTest, AnAnswerAfterTheEndReturnsFalseAndPublishesNothing) {
    VisionTestQuestionsViewModel model(VisionTestQuestion::visualField());
    play(model, "YNYN");
    PublicationLog log;
    log.watch(model.questionIndex, "index", [](int n) { return std::to_string(n); });
    log.watch(model.result, "result",
              [](const VisionTestQuestionsResult&) { return std::string("changed"); });
    log.start();
    EXPECT_FALSE(model.answer("Yes"));
    EXPECT_FALSE(model.answer("No"));
    EXPECT_TRUE(log.lines().empty());
}

// With an empty table the test is over at construction: no question, full progress, and every
// answer refused.
TEST(VisionTestQuestionsViewModelTest, WithoutQuestionsTheTestIsOverAtOnceAndGradesSevere) {
    VisionTestQuestionsViewModel model({});
    EXPECT_EQ(model.question.value(), std::nullopt);
    EXPECT_EQ(model.progress->value, 1);
    EXPECT_FALSE(model.answer("Yes"));
    for (Eye eye : {Eye::left, Eye::right}) {
        EXPECT_EQ(model.result->loss(eye), VisionLoss::severe);
        EXPECT_EQ(model.result->valueText(eye), "0%");
    }
}

TEST(VisionTestQuestionsResultTest, GradesNeverSlight) {
    struct Row {
        int count, correct;
        const char* text;
        VisionLoss loss;
    };
    // In these rows 40% grades severe, 50% and 80% grade medium, and 90% and 100% grade none. No
    // row grades slight.
    for (auto [count, correct, text, loss] :
         {Row{2, 0, "0%", VisionLoss::severe}, Row{2, 1, "50%", VisionLoss::medium},
          Row{2, 2, "100%", VisionLoss::none}, Row{1, 0, "0%", VisionLoss::severe},
          Row{1, 1, "100%", VisionLoss::none}, Row{10, 4, "40%", VisionLoss::severe},
          Row{10, 8, "80%", VisionLoss::medium}, Row{10, 9, "90%", VisionLoss::none}}) {
        // Only the left eye gets an entry, built from each row's count and correct answers.
        VisionTestQuestionsResult result{count, {{Eye::left, correct}}};
        EXPECT_EQ(result.valueText(Eye::left), text) << correct << " of " << count;
        EXPECT_EQ(result.loss(Eye::left), loss) << correct << " of " << count;
    }
}

TEST(VisionTestQuestionsResultTest, CodesTheMapAsAFlatListOfEyeAndCount) {
    VisionTestQuestionsResult result{2, {{Eye::left, 2}, {Eye::right, 1}}};
    // The map becomes alternating eye name and count in key order, left before right, and
    // `questionsCount` is written first.
    EXPECT_EQ(result.encode(), R"({"questionsCount":2,"correctAnswers":["left",2,"right",1]})");
    EXPECT_EQ(VisionTestQuestionsResult::decode(result.encode()), result);
    EXPECT_EQ((VisionTestQuestionsResult{1, {}}).encode(), R"({"questionsCount":1,"correctAnswers":[]})");
    // Decoding accepts the keys in either order.
    EXPECT_EQ(VisionTestQuestionsResult::decode(R"({"correctAnswers":["right",1],"questionsCount":1})"),
              (VisionTestQuestionsResult{1, {{Eye::right, 1}}}));
    // Each of these throws `DecodingError`: a missing `correctAnswers`, a list of odd length, an
    // unknown eye name, a count given as a string, an object in place of the list, and a top-level
    // null.
    for (const char* json : {R"({"questionsCount":2})", R"({"questionsCount":2,"correctAnswers":["left"]})",
                             R"({"questionsCount":2,"correctAnswers":["both",1]})",
                             R"({"questionsCount":2,"correctAnswers":["left","1"]})",
                             R"({"questionsCount":2,"correctAnswers":{"left":1}})", "null"}) {
        EXPECT_THROW(VisionTestQuestionsResult::decode(json), DecodingError) << json;
    }
}
