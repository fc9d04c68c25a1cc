#pragma once

#include "kit/Pressable.h"
#include "ui/views/View.h"

namespace vistrel {

// Scales `view` to the pressable's press scale when pressed, back to identity when released, over
// its press duration. Called when the pressed state has changed.
void animatePress(ui::View& view, const Pressable& pressable);

}  // namespace vistrel
