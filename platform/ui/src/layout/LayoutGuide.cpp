/*
 * Creates a view's safe-area guide on first request and keeps it in the view's engine state, so
 * later calls return the same guide.
 */
#include "ui/layout/LayoutGuide.h"

#include "ConstraintEngine.h"
#include "ViewState.h"
#include "ui/views/View.h"

namespace ui {

LayoutGuide::LayoutGuide(View& owner)
    : owner_(std::static_pointer_cast<View>(owner.weak_from_this().lock())) {}

LayoutAnchors LayoutGuide::anchors() {
    return LayoutAnchors(LayoutItem(shared_from_this()));
}

std::shared_ptr<LayoutGuide> safeAreaLayoutGuide(View& view) {
    layout::ViewState& state = layout::ConstraintEngine::shared()->stateOf(view);
    if (!state.safeAreaGuide) {
        state.safeAreaGuide = std::make_shared<LayoutGuide>(view);
        // Nothing has read the insets yet; start from the current ones.
        state.snapshot.safeArea = view.safeAreaInsets();
    }
    return state.safeAreaGuide;
}

}  // namespace ui
