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
    bool changed = highlighted != isHighlighted();
    fundrel::ExtendedButton::setHighlighted(highlighted);
    // Tracking repeats the same state on every move; only a change starts the animation.
    if (!changed) return;
    double scale = highlighted ? pressScale_ : 1.0;
    ui::ViewAnimation::animate(pressDuration_, [this, scale] { setTransform(ui::Transform::scale(scale)); });
}

}  // namespace vistrel
