/*
 * Empties a stack view of its arranged subviews and takes each one out of the view tree.
 */
#include "kit/RemoveAllArrangedSubviews.h"

namespace vistrel {

void removeAllArrangedSubviews(ui::StackView& stack) {
    // The list is copied first, because each removal changes the stack's own list.
    auto arranged = stack.arrangedSubviews();
    for (const auto& view : arranged) {
        stack.removeArrangedSubview(*view);
        view->removeFromSuperview();
    }
}

}  // namespace vistrel
