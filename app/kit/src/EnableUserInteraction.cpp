/*
 * Makes a closure that sets a view's interaction flag if the view still exists, holding the view
 * only weakly.
 */
#include "kit/EnableUserInteraction.h"

namespace vistrel {

std::function<void()> enableUserInteraction(const std::shared_ptr<ui::View>& view, bool enabled) {
    std::weak_ptr<ui::View> weak = view;
    return [weak, enabled] {
        if (auto strong = weak.lock()) strong->setUserInteractionEnabled(enabled);
    };
}

}  // namespace vistrel
