#include "kit/PressableButton.h"

#include "kit/PressAnimation.h"

namespace vistrel {

PressableButton::PressableButton() {
    setHightlightAlpha(1.0);
}

PressableButton::PressableButton(const ui::Rect& frame) : fundrel_ui::ExtendedButton(frame) {
    setHightlightAlpha(1.0);
}

void PressableButton::setHighlighted(bool highlighted) {
    const bool before = isHighlighted();
    fundrel_ui::ExtendedButton::setHighlighted(highlighted);
    // Tracking repeats the same state on every move; only a change starts the animation.
    if (isHighlighted() != before) animatePress(*this, *this);
}

}  // namespace vistrel
