/*
 * Runs the acuity test on the left eye and then the right, stepping up through the 11 acuity
 * levels. Each level keeps asking random letters until it has enough right answers. result records
 * the highest level passed for each eye. Mistakes add up across all levels of one eye, and more
 * than two end that eye's round. answer updates this state, then updateQuestion publishes the next
 * question and the progress.
 */
#include "core/VisualAcuityTestViewModel.h"

#include <limits>

#include "TwoEyeProgress.h"

namespace vistrel {
namespace {

int levelCount() {
    return static_cast<int>(VisualAcuityTestQuestion::acuityLevels().size());
}

}  // namespace

VisualAcuityTestViewModel::VisualAcuityTestViewModel() {
    updateQuestion();
}

int VisualAcuityTestViewModel::correctAnswersNeeded(double acuity) {
    // Levels below 0.7 need 1 right answer, 0.7 to 0.9 need 2, and 1.0 and 1.5 need 3.
    if (acuity >= 0 && acuity < 0.7) return 1;
    if (acuity >= 0.7 && acuity <= 0.9) return 2;
    return 3;
}

bool VisualAcuityTestViewModel::answer(std::string_view value) {
    if (!currentQuestion.value()) return false;
    if (currentAcuityIndex.value() >= levelCount()) return false;

    const auto question = *currentQuestion.value();
    const bool right = value == question.letter;
    if (right) {
        // Right answers at a level need not come in a row, because a mistake leaves this count as
        // it is.
        currentAcuityCorrectAnswers = currentAcuityCorrectAnswers.value() + 1;
        if (currentAcuityCorrectAnswers.value() >= correctAnswersNeeded(question.acuity)) {
            auto passed = result.value();
            passed[eye.value()] = question.acuity;
            result = std::move(passed);
            // Below the level count here, so the increment cannot overflow.
            currentAcuityIndex = currentAcuityIndex.value() + 1;
            currentAcuityCorrectAnswers = 0;
        }
    } else {
        // An empty answer counts as two mistakes, so one skip plus one wrong answer ends the
        // round.
        numberOfMistakes = numberOfMistakes.value() + (value.empty() ? 2 : 1);
    }
    // Setting the index to int max marks this eye's round as over.
    if (numberOfMistakes.value() > 2) currentAcuityIndex = std::numeric_limits<int>::max();
    // Only the left eye moves on. After the right eye, the index stays past the end and later
    // answers are refused.
    if (currentAcuityIndex.value() >= levelCount() && eye.value() == Eye::left) start(Eye::right);
    updateQuestion();
    return right;
}

void VisualAcuityTestViewModel::start(Eye newEye) {
    eye = newEye;
    currentAcuityIndex = 0;
    numberOfMistakes = 0;
}

void VisualAcuityTestViewModel::updateQuestion() {
    const int index = currentAcuityIndex.value();
    if (index >= 0 && index < levelCount()) {
        // A fresh random question is drawn on every call, so the same level asks new letters after
        // each answer.
        currentQuestion = VisualAcuityTestQuestion::random(wrongOptionsPerQuestion,
                                                           VisualAcuityTestQuestion::acuityLevels()[index]);
        progress = twoEyeProgress(eye.value(), index, levelCount());
    } else {
        currentQuestion = std::nullopt;
        progress = fundrel::Percent{1};
    }
}

}  // namespace vistrel
