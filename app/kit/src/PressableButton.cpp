#include "kit/PressableButton.h"

#include "ui/ViewAnimation.h"

namespace vistrel {

PressableButton::PressableButton() {
    setHightlightAlpha(1.0);
}

PressableButton::PressableButton(const ui::Rect& frame) : fundrel::ExtendedButton(frame) {
    setHightlightAlpha(1.0);
}

void PressableButton::setHighlighted(bool highlighted) {
    fundrel::ExtendedButton::setHighlighted(highlighted);
    double scale = highlighted ? pressScale_ : 1.0;
    ui::ViewAnimation::animate(pressDuration_, [this, scale] { setTransform(ui::Transform::scale(scale)); });
}

}  // namespace vistrel
