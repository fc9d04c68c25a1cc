/*
 * Adds a child controller whose view fills the parent's, in containment order; a null child is
 * skipped.
 */
#include "kit/AddFullscreenChild.h"

#include "kit/Fill.h"

namespace vistrel {

void addFullscreenChild(ui::ViewController& parent, const std::shared_ptr<ui::ViewController>& child) {
    if (!child) return;
    parent.addChild(child);
    fill(child->view(), *parent.view());
    child->didMoveToParent(&parent);
}

}  // namespace vistrel
