/*
 * Runs setup() at most once after construction, and tracks the bounds after each layout.
 */
#include "kit/BaseView.h"

namespace vistrel {

void BaseView::didConstruct() {
    if (setUp_) return;
    setUp_ = true;
    setup();
}

void BaseView::layoutSubviews() {
    ui::View::layoutSubviews();
    laidout_.update(bounds());
}

}  // namespace vistrel
