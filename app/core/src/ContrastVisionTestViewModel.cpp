/*
 * Runs the contrast test on the left eye and then the right, asking one letter per opacity step.
 * The question list is built once and both eyes use it. Each right answer records its opacity as
 * the eye's result. Mistakes end an eye's round early. answer updates this state and then calls
 * updateQuestion, which publishes the current question and the progress.
 */
#include "core/ContrastVisionTestViewModel.h"

#include <algorithm>

#include "TwoEyeProgress.h"
#include "core/ContrastVisionTestResult.h"
#include "core/Letters.h"
#include "core/RandomSource.h"
#include "core/Tweaks.h"
#include "fundrel/OptionalTypeError.h"

namespace vistrel {

ContrastVisionTestViewModel::ContrastVisionTestViewModel()
    : ContrastVisionTestViewModel(Tweaks::value(Tweaks::contrastVisionTests())) {}

ContrastVisionTestViewModel::ContrastVisionTestViewModel(int levelCount) : levelCount_(levelCount) {
    makeQuestions();
    updateQuestion();
}

void ContrastVisionTestViewModel::makeQuestions() {
    std::vector<ContrastVisionTestQuestion> run;
    for (double opacity : ContrastVisionTestResult::opacityLevels(levelCount_)) {
        auto options = randomDistinctCharacters(lettersWithoutIO(), 4);
        auto letter = fundrel::forceUnwrap(RandomSource::randomElement(options));
        run.push_back({std::move(letter), opacity, std::move(options)});
    }
    // Reversed so the run starts at opacity 0.5 and fades step by step to 0.01.
    std::reverse(run.begin(), run.end());
    questions = std::move(run);
}

bool ContrastVisionTestViewModel::answer(std::string_view value) {
    // With no question, as after the right eye's round, answers are refused.
    if (!question.value()) return false;
    const int count = static_cast<int>(questions->size());
    if (questionIndex.value() >= count) return false;

    const auto current = *question.value();
    const bool right = value == current.letter;
    if (right) {
        auto read = result.value();
        // Later right answers overwrite earlier ones, so the faintest opacity read is the one
        // kept.
        read[eye.value()] = current.opacity;
        result = std::move(read);
    } else {
        // An empty answer counts as two mistakes, so one skip and one wrong answer end the round.
        numberOfMistakes = numberOfMistakes.value() + (value.empty() ? 2 : 1);
    }
    // Three mistakes jump the index to the end, which ends this eye's round.
    if (numberOfMistakes.value() >= 3) {
        questionIndex = count;
    } else {
        questionIndex = questionIndex.value() + 1;
    }
    // Only the left eye moves on. After the right eye's round the index stays at count, so the
    // question clears.
    if (questionIndex.value() >= count && eye.value() == Eye::left) start(Eye::right);
    updateQuestion();
    return right;
}

void ContrastVisionTestViewModel::start(Eye newEye) {
    eye = newEye;
    questionIndex = 0;
    numberOfMistakes = 0;
}

void ContrastVisionTestViewModel::updateQuestion() {
    const int index = questionIndex.value();
    const int count = static_cast<int>(questions->size());
    if (index >= 0 && index < count) {
        question = questions.value()[static_cast<std::size_t>(index)];
        progress = twoEyeProgress(eye.value(), index, count);
    } else {
        question = std::nullopt;
        progress = fundrel::Percent{1};
    }
}

}  // namespace vistrel
