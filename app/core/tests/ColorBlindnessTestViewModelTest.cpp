/*
 * Tests the Ishihara colour-plate run. It checks the fixed plate and blank-plate catalogues, the
 * wrong options drawn for a plate, the random assembly of a run by makeRun, the view model's
 * answer flow and the order of its publications, and the result's grading and JSON coding.
 * Randomized properties are checked over repeated draws (50, 400 or 500), so that a property holds
 * on every draw or every possible candidate turns up. The view-model tests walk a run by reading
 * currentItem and currentOptions and then calling answer, until currentItem becomes empty.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "PublicationLog.h"
#include "core/ColorBlindnessTestViewModel.h"
#include "core/DecodingError.h"
#include "core/Letters.h"

using namespace vistrel;

namespace {

// A plate counts as blank only by its empty answer; the asset name is not consulted.
bool isBlank(const IshiharaItem& item) {
    return item.answer.empty();
}

// Accepts exactly "1" to "99". Empty text, more than two characters or a leading '0' fail, so "0",
// "07" and "100" are rejected; this is the 99-member range that EveryCandidateCanBeDrawn counts.
bool isNumberText(const std::string& text) {
    if (text.empty() || text.size() > 2 || text[0] == '0') return false;
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A letter option is one character found in lettersWithoutIO, so lower-case letters, "I" and "O"
// do not qualify.
bool isLetterOption(const std::string& text) {
    return text.size() == 1 && lettersWithoutIO().find(text) != std::string::npos;
}

}  // namespace

// There are 27 plates in this order: nine one-digit, nine two-digit and nine letter answers. Each
// asset is "ishihara_" followed by its answer, while the three blank plates use hyphenated names
// and an empty answer.
TEST(IshiharaItemTest, ThePlatesAndTheBlankPlates) {
    const std::vector<std::string> answers{"1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9",
                                           "13", "25", "31", "32", "46", "58", "63", "74", "92",
                                           "A",  "E",  "F",  "K",  "M",  "N",  "P",  "R",  "T"};
    const auto& plates = IshiharaItem::plates();
    ASSERT_EQ(plates.size(), answers.size());
    for (std::size_t i = 0; i < plates.size(); ++i) {
        EXPECT_EQ(plates[i].answer, answers[i]);
        EXPECT_EQ(plates[i].asset, "ishihara_" + answers[i]);
    }
    EXPECT_EQ(IshiharaItem::blankPlates(),
              (std::vector<IshiharaItem>{
                  {"ishihara-empty-1", ""}, {"ishihara-empty-2", ""}, {"ishihara-empty-3", ""}}));
}

// Only upper-case letters from lettersWithoutIO make a letter plate. "I" is not in that set, and
// "k", "I" and the empty answer all get number options. Fifty draws per row check that every draw
// gives four distinct options, none equal to the answer.
TEST(IshiharaItemTest, WrongOptionsMatchThePlatesKind) {
    struct Row {
        const char* answer;
        bool letters;
    };
    for (auto [answer, letters] :
         {Row{"K", true}, Row{"A", true}, Row{"T", true}, Row{"7", false}, Row{"46", false}, Row{"92", false},
          Row{"", false}, Row{"I", false}, Row{"k", false}}) {
        SCOPED_TRACE(answer);
        IshiharaItem item{"plate", answer};
        for (int draw = 0; draw < 50; ++draw) {
            auto options = item.wrongOptions(4);
            ASSERT_EQ(options.size(), 4u);
            EXPECT_EQ(std::set(options.begin(), options.end()).size(), 4u);
            for (const auto& option : options) {
                EXPECT_NE(option, answer);
                EXPECT_TRUE(letters ? isLetterOption(option) : isNumberText(option)) << option;
            }
        }
    }
}

// Four hundred draws of three make it very likely that every candidate appears. For number plates
// that is 1 to 99 without 46, which gives 98 candidates. For letter plates it is 24 letters
// without K, which gives 23.
TEST(IshiharaItemTest, EveryCandidateCanBeDrawn) {
    std::set<std::string> numbers, letters;
    IshiharaItem number{"plate", "46"}, letter{"plate", "K"};
    for (int draw = 0; draw < 400; ++draw) {
        for (auto& option : number.wrongOptions(3)) numbers.insert(option);
        for (auto& option : letter.wrongOptions(3)) letters.insert(option);
    }
    EXPECT_EQ(numbers.size(), 98u);  // 1 ... 99 without 46
    EXPECT_EQ(letters.size(), 23u);  // the alphabet without I, O and K
    EXPECT_EQ(numbers.count("46") + letters.count("K"), 0u);
}

// The run size is the requested count capped at 27: 28 and 100 both give 27, and 0 gives an empty
// run. A non-empty run holds exactly one blank plate plus count minus one distinct colour plates;
// for example, 10 gives 1 blank and 9 colour plates, and 1 gives only the blank.
TEST(ColorBlindnessRunTest, ARunHoldsOneBlankPlateAndDistinctColourPlates) {
    struct Row {
        int count;
        std::size_t plates;
    };
    for (auto [count, plates] : {Row{0, 0}, Row{1, 1}, Row{2, 2}, Row{9, 9}, Row{10, 10}, Row{26, 26},
                                 Row{27, 27}, Row{28, 27}, Row{100, 27}}) {
        SCOPED_TRACE(count);
        for (int run = 0; run < 20; ++run) {
            auto items = ColorBlindnessTestViewModel::makeRun(count);
            ASSERT_EQ(items.size(), plates);
            if (plates == 0) continue;
            EXPECT_EQ(std::count_if(items.begin(), items.end(), isBlank), 1);
            std::set<std::string> colourPlates;
            for (const auto& item : items) {
                if (isBlank(item)) {
                    EXPECT_NE(std::find(IshiharaItem::blankPlates().begin(),
                                        IshiharaItem::blankPlates().end(), item),
                              IshiharaItem::blankPlates().end());
                } else {
                    EXPECT_NE(std::find(IshiharaItem::plates().begin(), IshiharaItem::plates().end(), item),
                              IshiharaItem::plates().end());
                    colourPlates.insert(item.answer);
                }
            }
            // Distinct answers equal to plates - 1 shows that no colour plate repeats within a
            // run.
            EXPECT_EQ(colourPlates.size(), plates - 1);
        }
    }
}

// Over 500 ten-plate runs, the blank must land on all ten positions and each of the three blank
// plates must be picked at least once.
TEST(ColorBlindnessRunTest, TheBlankPlateStandsAtEveryPositionAndEachBlankPlateIsUsed) {
    std::set<std::size_t> positions;
    std::set<std::string> blanks;
    for (int run = 0; run < 500; ++run) {
        auto items = ColorBlindnessTestViewModel::makeRun(10);
        auto blank = std::find_if(items.begin(), items.end(), isBlank);
        // The iterator difference is the blank's zero-based position within the run.
        positions.insert(static_cast<std::size_t>(blank - items.begin()));
        blanks.insert(blank->asset);
    }
    EXPECT_EQ(positions.size(), 10u);
    EXPECT_EQ(blanks.size(), 3u);
}

// The default run has ten plates. The result starts as total 10, correct 0, and the current item
// is the first plate.
TEST(ColorBlindnessTestViewModelTest, TheTweakSetsTenPlates) {
    ColorBlindnessTestViewModel model;
    EXPECT_EQ(model.items.size(), 10u);
    EXPECT_EQ(model.result.value(), (ColorBlindnessTestResult{10, 0}));
    EXPECT_EQ(model.currentItem.value(), model.items.front());
}

// A 27-plate run covers all 26 possible colour plates plus the blank. Letter plates get letter
// options and every other plate gets number options, the blank included. Only colour plates offer
// their own answer, so the blank's empty answer is never among the options. Answering each plate's
// own answer scores all 27, which makes "" the right answer on the blank.
TEST(ColorBlindnessTestViewModelTest, EveryPlateOffersFourOptionsOfItsKind) {
    for (int run = 0; run < 20; ++run) {
        ColorBlindnessTestViewModel model(27);
        while (model.currentItem.value()) {
            const auto item = *model.currentItem.value();
            const auto options = model.currentOptions.value();
            ASSERT_EQ(options.size(), 4u) << item.asset;
            EXPECT_EQ(std::set(options.begin(), options.end()).size(), 4u);
            bool letterPlate = isLetterOption(item.answer);
            for (const auto& option : options) {
                EXPECT_TRUE(letterPlate ? isLetterOption(option) : isNumberText(option)) << option;
            }
            bool offersAnswer = std::find(options.begin(), options.end(), item.answer) != options.end();
            EXPECT_EQ(offersAnswer, !isBlank(item)) << item.asset;
            // Every answer advances the run, whether right or wrong; the loop ends when
            // currentItem becomes empty after the last plate.
            model.answer(item.answer);
        }
        EXPECT_EQ(model.result->correct, 27);
    }
}

// Matching is exact. A number offered on the blank is wrong, the lower-case form of a letter is
// wrong, and the empty answer on a colour plate is wrong. None of these raise correct, so a fully
// wrong run ends at 0.
TEST(ColorBlindnessTestViewModelTest, OnlyTheExactFigureIsRight) {
    ColorBlindnessTestViewModel model(27);
    while (model.currentItem.value()) {
        const auto item = *model.currentItem.value();
        const int before = model.result->correct;
        if (isBlank(item)) {
            EXPECT_FALSE(model.answer(model.currentOptions->front()));  // any number is wrong
        } else if (isLetterOption(item.answer)) {
            std::string lower = item.answer;
            // Maps an upper-case ASCII letter to lower case; for example 'K' - 'A' + 'a' gives
            // 'k'.
            lower[0] = static_cast<char>(lower[0] - 'A' + 'a');
            EXPECT_FALSE(model.answer(lower));
        } else {
            EXPECT_FALSE(model.answer(""));  // "Nothing" on a colour plate
        }
        EXPECT_EQ(model.result->correct, before);
    }
    EXPECT_EQ(model.result->correct, 0);
}

// A run of one holds only the blank plate, so answering "" scores it.
TEST(ColorBlindnessTestViewModelTest, NothingIsTheRightAnswerOfTheBlankPlate) {
    ColorBlindnessTestViewModel model(1);
    ASSERT_TRUE(model.currentItem.value());
    EXPECT_TRUE(isBlank(*model.currentItem.value()));
    EXPECT_TRUE(model.answer(""));
    EXPECT_EQ(model.result->correct, 1);
}

// After start, each right answer publishes result, index, item, options and progress, in that
// order. Before the k-th answer progress is k/10, so the third answer sees 0.2. After the last
// answer, item becomes none, options is empty and progress reaches 1; std::to_string prints that
// with six decimals.
TEST(ColorBlindnessTestViewModelTest, ProgressAndTheEndOfTheRun) {
    ColorBlindnessTestViewModel model(10);
    PublicationLog log;
    log.watch(model.currentIndex, "index", [](int n) { return std::to_string(n); });
    log.watch(model.currentItem, "item",
              [](const std::optional<IshiharaItem>& i) { return i ? i->asset : "none"; });
    log.watch(model.currentOptions, "options",
              [](const std::vector<std::string>& o) { return std::to_string(o.size()); });
    log.watch(model.result, "result",
              [](const ColorBlindnessTestResult& r) { return std::to_string(r.correct); });
    log.watch(model.progress, "progress", [](fundrel::Percent p) { return std::to_string(p.value); });
    for (int k = 0; k < 10; ++k) {
        EXPECT_DOUBLE_EQ(model.progress->value, k / 10.0);
        const auto item = *model.currentItem.value();
        log.start();
        EXPECT_TRUE(model.answer(item.answer));
        // The tenth answer is checked after the loop, because its item line reads "none" instead
        // of a next asset.
        if (k < 9) {
            EXPECT_EQ(log.lines(), (std::vector<std::string>{
                                       "result=" + std::to_string(k + 1), "index=" + std::to_string(k + 1),
                                       "item=" + model.items[std::size_t(k) + 1].asset, "options=4",
                                       "progress=" + std::to_string((k + 1) / 10.0)}));
        }
    }
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"result=10", "index=10", "item=none", "options=0",
                                                     "progress=1.000000"}));
    EXPECT_EQ(model.currentOptions->size(), 0u);
    log.start();
    // Once the run is over, answer returns false, publishes nothing and leaves the result at 10 of
    // 10.
    EXPECT_FALSE(model.answer(""));
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(model.result.value(), (ColorBlindnessTestResult{10, 10}));
}

// With no plates, the run is over from the start: progress is already 1, there is no item and
// answer returns false. Zero correct out of zero grades as 0% and severe.
TEST(ColorBlindnessTestViewModelTest, ARunWithoutPlatesIsOverAtOnceAndGradesSevere) {
    ColorBlindnessTestViewModel model(0);
    EXPECT_TRUE(model.items.empty());
    EXPECT_EQ(model.currentItem.value(), std::nullopt);
    EXPECT_EQ(model.progress->value, 1);
    EXPECT_FALSE(model.answer(""));
    EXPECT_EQ(model.result->loss(), VisionLoss::severe);
    EXPECT_EQ(model.result->valueText(), "0%");
}

// valueText truncates the percentage: 8 of 9 is 88.9% and shows "88%". Per the rows, 90% or more
// grades none, 80% and 88% grade slight, 66% to 77% grade medium, and 60% or less grades severe.
// 12 correct of 10 shows as "100%", and 0 of 0 as "0%".
TEST(ColorBlindnessTestResultTest, GradesOfNineAndTenPlateRuns) {
    struct Row {
        int total, correct;
        const char* valueText;
        VisionLoss loss;
    };
    for (auto [total, correct, valueText, loss] :
         {Row{10, 10, "100%", VisionLoss::none}, Row{10, 9, "90%", VisionLoss::none},
          Row{10, 8, "80%", VisionLoss::slight}, Row{10, 7, "70%", VisionLoss::medium},
          Row{10, 6, "60%", VisionLoss::severe}, Row{10, 3, "30%", VisionLoss::severe},
          Row{10, 0, "0%", VisionLoss::severe}, Row{9, 9, "100%", VisionLoss::none},
          Row{9, 8, "88%", VisionLoss::slight}, Row{9, 7, "77%", VisionLoss::medium},
          Row{9, 6, "66%", VisionLoss::medium}, Row{9, 5, "55%", VisionLoss::severe},
          Row{0, 0, "0%", VisionLoss::severe}, Row{10, 12, "100%", VisionLoss::none}}) {
        ColorBlindnessTestResult result{total, correct};
        SCOPED_TRACE(std::to_string(correct) + " of " + std::to_string(total));
        EXPECT_EQ(result.valueText(), valueText);
        EXPECT_EQ(result.loss(), loss);
    }
}

// encode writes total and then correct as keys of a JSON object. decode accepts any key order and
// ignores extra keys. It throws DecodingError on a missing key, a string or fractional number, an
// array, truncated text, or a number beyond the int range.
TEST(ColorBlindnessTestResultTest, CodesAsAKeyedRecord) {
    ColorBlindnessTestResult result{10, 8};
    EXPECT_EQ(result.encode(), R"({"total":10,"correct":8})");
    EXPECT_EQ(ColorBlindnessTestResult::decode(result.encode()), result);
    EXPECT_EQ(ColorBlindnessTestResult::decode(R"({"correct":3,"total":9,"extra":true})"),
              (ColorBlindnessTestResult{9, 3}));
    for (const char* json :
         {R"({"total":10})", R"({"total":"10","correct":8})", R"({"total":10.5,"correct":8})", R"([10,8])",
          "{", R"({"total":10,"correct":99999999999})"}) {
        EXPECT_THROW(ColorBlindnessTestResult::decode(json), DecodingError) << json;
    }
}
