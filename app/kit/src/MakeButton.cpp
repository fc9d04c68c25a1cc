/*
 * Builds a pressable button with a title, color and font, a widened tap area, and press feedback
 * on touch down.
 */
#include "kit/MakeButton.h"

#include "kit/AddAction.h"

namespace vistrel {

std::shared_ptr<PressableButton> makeButton(std::shared_ptr<Feedback> feedback,
                                            std::optional<std::string> title, ui::Color titleColor,
                                            const ui::Font& font, ui::EdgeInsets insets) {
    auto button = std::make_shared<PressableButton>();
    button->setTapAreaInsets(insets);
    button->setTitle(std::move(title), ui::ControlState::normal);
    button->setTitleColor(titleColor, ui::ControlState::normal);
    const auto& label = button->titleLabel();
    label->setFont(font);
    // Long titles shrink to the button's width and stay vertically centered.
    label->setAdjustsFontSizeToFitWidth(true);
    label->setBaselineAdjustment(ui::BaselineAdjustment::alignCenters);
    // The button keeps its own press feedback, for as long as it lives.
    button->keep(addAction(*button, ui::ControlEvents::touchDown, [feedback = std::move(feedback)] {
        // A null feedback makes the press silent.
        if (feedback) feedback->press();
    }));
    return button;
}

}  // namespace vistrel
