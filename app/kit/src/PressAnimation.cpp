/*
 * Animates a view to the pressable's press scale while it is pressed, and back to identity
 * otherwise, over its press duration.
 */
#include "kit/PressAnimation.h"

#include "ui/animation/ViewAnimation.h"

namespace vistrel {

void animatePress(ui::View& view, const Pressable& pressable) {
    const auto transform =
        pressable.isPressed() ? ui::Transform::scale(pressable.pressScale()) : ui::Transform::identity();
    ui::ViewAnimation::animate(pressable.pressDuration(),
                               [&view, transform] { view.setTransform(transform); });
}

}  // namespace vistrel
