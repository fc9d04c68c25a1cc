/*
 * Connects the contrast vision view model to the engine interface for the base test screen. It
 * reports the test kind, the current question's letter as the right answer, the eye under test
 * with its publisher, and progress, all read from the view model. Answers are passed straight
 * through. grade wraps the raw result in ContrastVisionTestResult to get a loss and a value text
 * for each eye.
 */
#include "scenes/vision/exam/screens/ContrastVisionTestEngine.h"

#include "core/ContrastVisionTestResult.h"

namespace vistrel {

VisionTest ContrastVisionTestEngine::test() const {
    return VisionTest::contrastVision;
}

std::optional<std::string> ContrastVisionTestEngine::rightAnswer() const {
    const auto& question = viewModel_->question.value();
    // Returns nullopt while there is no question.
    if (!question) return std::nullopt;
    return question->letter;
}

void ContrastVisionTestEngine::answer(std::string_view value) {
    viewModel_->answer(value);
}

bool ContrastVisionTestEngine::isFinished() const {
    // Here questions is read through value(), so the check uses the count current at the time of
    // the call.
    return viewModel_->questionIndex.value() >= static_cast<int>(viewModel_->questions.value().size());
}

reactive::AnyPublisher<fundrel::Percent> ContrastVisionTestEngine::progressPublisher() const {
    return viewModel_->progress.publisher();
}

std::optional<Eye> ContrastVisionTestEngine::eye() const {
    return viewModel_->eye.value();
}

std::optional<reactive::AnyPublisher<Eye>> ContrastVisionTestEngine::eyePublisher() const {
    return viewModel_->eye.publisher();
}

VisionTestGrade ContrastVisionTestEngine::grade() const {
    // Each eye gets its own loss and text, unlike the single-grade color blindness engine.
    ContrastVisionTestResult result{viewModel_->result.value()};
    return {result.loss(Eye::left), result.loss(Eye::right), result.valueText(Eye::left),
            result.valueText(Eye::right)};
}

}  // namespace vistrel
