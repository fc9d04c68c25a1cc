/*
 * Runs a list of yes/no questions on the left eye and then the right. answer adds a right answer
 * to the current eye's count and moves to the next question. At the end of the left eye's round it
 * switches to the right eye. It then calls updateQuestion, which publishes the question and the
 * progress.
 */
#include "core/VisionTestQuestionsViewModel.h"

#include <utility>

#include "TwoEyeProgress.h"

namespace vistrel {

// The count reads this->questions, the moved-in member, because the parameter of the same name has
// already been moved from.
VisionTestQuestionsViewModel::VisionTestQuestionsViewModel(std::vector<VisionTestQuestion> questions)
    : questions(std::move(questions)),
      result(VisionTestQuestionsResult{static_cast<int>(this->questions.size()), {}}) {
    updateQuestion();
}

bool VisionTestQuestionsViewModel::answer(std::string_view value) {
    const int count = static_cast<int>(questions.size());
    if (questionIndex.value() >= count) return false;
    const bool right = question.value() && question.value()->answer == value;
    if (right) {
        auto counted = result.value();
        // operator[] creates the eye's entry at 0 on its first right answer.
        ++counted.correctAnswers[eye.value()];
        result = std::move(counted);
    }
    questionIndex = questionIndex.value() + 1;
    // After the right eye's last answer the index stays at count, so the question clears and later
    // answers are refused.
    if (questionIndex.value() >= count && eye.value() == Eye::left) start(Eye::right);
    updateQuestion();
    return right;
}

void VisionTestQuestionsViewModel::start(Eye newEye) {
    eye = newEye;
    questionIndex = 0;
}

void VisionTestQuestionsViewModel::updateQuestion() {
    const int index = questionIndex.value();
    const int count = static_cast<int>(questions.size());
    if (index >= 0 && index < count) {
        question = questions[static_cast<std::size_t>(index)];
        progress = twoEyeProgress(eye.value(), index, count);
    } else {
        question = std::nullopt;
        progress = fundrel::Percent{1};
    }
}

}  // namespace vistrel
