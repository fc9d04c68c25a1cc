/*
 * Engine for the visual acuity test. The right answer is the current question's letter, and
 * answers go to the view model. The run is finished once the acuity index has passed every entry
 * in VisualAcuityTestQuestion::acuityLevels(), not once a count of questions is used up. grade
 * wraps the result in VisualAcuityTestResult and joins its acuity text and value text for each
 * eye.
 */
#include "scenes/vision/exam/screens/VisualAcuityTestEngine.h"

#include "core/VisualAcuityTestResult.h"

namespace vistrel {
namespace {

// "0.5(50%)": the acuity and, in brackets, its percentage.
std::string valueText(const VisualAcuityTestResult& result, Eye eye) {
    return result.acuityText(eye) + "(" + result.valueText(eye) + ")";
}

}  // namespace

VisionTest VisualAcuityTestEngine::test() const {
    return VisionTest::visualAcuity;
}

std::optional<std::string> VisualAcuityTestEngine::rightAnswer() const {
    const auto& question = viewModel_->currentQuestion.value();
    if (!question) return std::nullopt;
    // Returns nullopt while there is no current question.
    return question->letter;
}

void VisualAcuityTestEngine::answer(std::string_view value) {
    viewModel_->answer(value);
}

bool VisualAcuityTestEngine::isFinished() const {
    // The limit is the fixed list of acuity levels, so finishing does not depend on how many
    // letters each level shows.
    return viewModel_->currentAcuityIndex.value() >=
           static_cast<int>(VisualAcuityTestQuestion::acuityLevels().size());
}

reactive::AnyPublisher<fundrel::Percent> VisualAcuityTestEngine::progressPublisher() const {
    return viewModel_->progress.publisher();
}

std::optional<Eye> VisualAcuityTestEngine::eye() const {
    return viewModel_->eye.value();
}

std::optional<reactive::AnyPublisher<Eye>> VisualAcuityTestEngine::eyePublisher() const {
    return viewModel_->eye.publisher();
}

VisionTestGrade VisualAcuityTestEngine::grade() const {
    // The loss comes from the result itself, and the text is the bracketed form built above.
    VisualAcuityTestResult result{viewModel_->result.value()};
    return {result.loss(Eye::left), result.loss(Eye::right), valueText(result, Eye::left),
            valueText(result, Eye::right)};
}

}  // namespace vistrel
