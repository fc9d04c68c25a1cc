#pragma once

#include "ui/controls/StackView.h"

namespace vistrel {

// For each arranged subview, in order: stops arranging it, then removes it from the stack.
void removeAllArrangedSubviews(ui::StackView& stack);

}  // namespace vistrel
