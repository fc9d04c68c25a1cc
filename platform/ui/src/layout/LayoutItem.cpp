/*
 * Wraps either a view or a layout guide, holding it weakly, and resolves a guide to its owning
 * view.
 */
#include "ui/layout/LayoutItem.h"

#include "ui/layout/LayoutGuide.h"
#include "ui/views/View.h"

namespace ui {

LayoutItem::LayoutItem(View& view) : view_(std::static_pointer_cast<View>(view.weak_from_this().lock())) {}

LayoutItem::LayoutItem(const std::shared_ptr<LayoutGuide>& guide) : guide_(guide), isGuide_(true) {}

std::shared_ptr<View> LayoutItem::view() const {
    if (!isGuide_) return view_.lock();
    auto guide = guide_.lock();
    return guide ? guide->owningView() : nullptr;
}

bool operator==(const LayoutItem& a, const LayoutItem& b) {
    // owner_before compares ownership, so two weak pointers match by owner even after it has
    // expired, and two empty ones also match.
    auto same = [](const auto& x, const auto& y) { return !x.owner_before(y) && !y.owner_before(x); };
    return a.isGuide_ == b.isGuide_ && same(a.view_, b.view_) && same(a.guide_, b.guide_);
}

}  // namespace ui
