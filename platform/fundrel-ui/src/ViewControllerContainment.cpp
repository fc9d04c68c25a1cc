/*
 * Helpers for controller containment: adding a child whose view fills its parent, removing a
 * child, and finding the top of a presentation chain.
 */
#include "fundrel_ui/ViewControllerContainment.h"

#include "fundrel_ui/Fill.h"
#include "ui/views/View.h"

namespace fundrel_ui {

void addFullscreenChild(ui::ViewController& parent, const std::shared_ptr<ui::ViewController>& child) {
    // A null child is ignored.
    if (!child) return;
    parent.addChild(child);
    // The child is made a child first, then its view is pinned to fill the parent's view, and
    // didMoveToParent comes last.
    fill(child->view(), *parent.view());
    child->didMoveToParent(&parent);
}

void dropFromParent(ui::ViewController& child) {
    if (!child.parent()) return;
    auto keep = child.shared();  // the parent may hold the last reference
    // The child is told it is leaving before its view and its link to the parent go. A view that
    // never loaded is not loaded just to remove it.
    child.willMoveToParent(nullptr);
    if (auto view = child.viewIfLoaded()) view->removeFromSuperview();
    child.removeFromParent();
}

std::shared_ptr<ui::ViewController> topPresentedViewController(ui::ViewController& controller) {
    auto top = controller.shared();
    while (auto presented = top->presentedViewController()) top = presented;
    return top;
}

}  // namespace fundrel_ui
