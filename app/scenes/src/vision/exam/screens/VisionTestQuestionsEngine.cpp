/*
 * Engine for question-based tests whose kind is stored, not fixed. The right answer, the finish
 * check, progress, the eye and the grade are all read from the shared view model, and answers are
 * sent to it.
 */
#include "scenes/vision/exam/screens/VisionTestQuestionsEngine.h"

namespace vistrel {

VisionTest VisionTestQuestionsEngine::test() const {
    // Returns the kind given at construction.
    return test_;
}

std::optional<std::string> VisionTestQuestionsEngine::rightAnswer() const {
    const auto& question = viewModel_->question.value();
    if (!question) return std::nullopt;
    // Returns nullopt while there is no current question.
    return question->answer;
}

void VisionTestQuestionsEngine::answer(std::string_view value) {
    viewModel_->answer(value);
}

bool VisionTestQuestionsEngine::isFinished() const {
    // Finished once the index reaches the number of questions. An empty list counts as finished
    // for any index of 0 or more.
    return viewModel_->questionIndex.value() >= static_cast<int>(viewModel_->questions.size());
}

reactive::AnyPublisher<fundrel::Percent> VisionTestQuestionsEngine::progressPublisher() const {
    return viewModel_->progress.publisher();
}

std::optional<Eye> VisionTestQuestionsEngine::eye() const {
    return viewModel_->eye.value();
}

std::optional<reactive::AnyPublisher<Eye>> VisionTestQuestionsEngine::eyePublisher() const {
    return viewModel_->eye.publisher();
}

VisionTestGrade VisionTestQuestionsEngine::grade() const {
    // Each eye gets its own loss and value text from the result.
    const auto& result = viewModel_->result.value();
    return {result.loss(Eye::left), result.loss(Eye::right), result.valueText(Eye::left),
            result.valueText(Eye::right)};
}

}  // namespace vistrel
