/*
 * Connects the color blindness view model to the engine interface the test screen uses. Answers go
 * straight to the view model, the right answer is the current item's answer, and the run counts as
 * finished once the index reaches the item count.
 */
#include "scenes/vision/exam/screens/ColorBlindnessTestEngine.h"

namespace vistrel {

// Returns nullopt while there is no current item.
std::optional<std::string> ColorBlindnessTestEngine::rightAnswer() const {
    const auto& item = viewModel_->currentItem.value();
    if (!item) return std::nullopt;
    return item->answer;
}

void ColorBlindnessTestEngine::answer(std::string_view value) {
    viewModel_->answer(value);
}

bool ColorBlindnessTestEngine::isFinished() const {
    // With an empty item list, any index of 0 or more already counts as finished.
    return viewModel_->currentIndex.value() >= static_cast<int>(viewModel_->items.size());
}

reactive::AnyPublisher<fundrel::Percent> ColorBlindnessTestEngine::progressPublisher() const {
    return viewModel_->progress.publisher();
}

// One grade of the whole run, shown for both eyes.
VisionTestGrade ColorBlindnessTestEngine::grade() const {
    // The value text is computed once and used for both sides.
    const auto& result = viewModel_->result.value();
    auto value = result.valueText();
    return {result.loss(), result.loss(), value, value};
}

}  // namespace vistrel
