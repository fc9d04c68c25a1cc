/*
 * Lays arranged subviews out in a line along one axis by rebuilding a full set of layout
 * constraints whenever the axis, distribution, alignment or list of views changes. Arranged views
 * are kept in order in arranged_ and are also added as subviews, and a subview that leaves the
 * stack also leaves the arranged list. rebuild deactivates the previous constraints and activates
 * new ones, but defers itself while the stack has no shared owner; didConstruct,
 * didMoveToSuperview and layoutSubviews run the deferred rebuild. Spacing changes only update the
 * constants of the gap constraints kept in spacings_.
 */
#include "ui/controls/StackView.h"

#include <algorithm>

#include "ui/layout/LayoutAnchors.h"
#include "ui/layout/LayoutConstraint.h"
#include "ui/layout/LayoutPriority.h"

namespace ui {

namespace {

// The anchors of one axis of a view or stack: start, end, centre and length.
struct AxisAnchors {
    LayoutAnchor start, end, center;
    DimensionAnchor length;
};

// Horizontal picks leading, trailing, centerX and width; vertical picks top, bottom, centerY and
// height.
AxisAnchors along(View& view, Axis axis) {
    LayoutAnchors a = anchors(view);
    if (axis == Axis::horizontal) return {a.leading(), a.trailing(), a.centerX(), a.width()};
    return {a.top(), a.bottom(), a.centerY(), a.height()};
}

// a relation b plus constant, always with multiplier 1.
std::shared_ptr<LayoutConstraint> relate(const LayoutAnchor& a, layout::Relation relation,
                                         const LayoutAnchor& b, double constant = 0) {
    return LayoutConstraint::make(a, relation, b, 1, constant);
}

}  // namespace

StackView::StackView() = default;

StackView::StackView(std::vector<std::shared_ptr<View>> arrangedSubviews) {
    for (auto& view : arrangedSubviews) addArrangedSubview(std::move(view));
}

StackView::~StackView() = default;

void StackView::addArrangedSubview(std::shared_ptr<View> view) {
    insertArrangedSubview(std::move(view), arranged_.size());
}

void StackView::insertArrangedSubview(std::shared_ptr<View> view, std::size_t index) {
    // Null views and the stack itself are ignored.
    if (!view || view.get() == this) return;
    // An already arranged view is erased first, so the index counts positions after its removal:
    // moving the first of three views to index 2 puts it last.
    std::erase(arranged_, view);
    // Indexes past the end append.
    index = std::min(index, arranged_.size());
    arranged_.insert(arranged_.begin() + static_cast<std::ptrdiff_t>(index), view);
    // A view that is already a subview of the stack is not added a second time.
    if (view->superview() != this) addSubview(view);
    rebuild();
}

void StackView::removeArrangedSubview(const View& view) {
    auto it =
        std::find_if(arranged_.begin(), arranged_.end(), [&](const auto& v) { return v.get() == &view; });
    if (it == arranged_.end()) return;
    // The view stays a subview; only its place in the layout goes.
    arranged_.erase(it);
    rebuild();
}

void StackView::willRemoveSubview(View& subview) {
    View::willRemoveSubview(subview);
    // Keeps arranged_ in step when a subview leaves by any route; views that are not arranged fall
    // through as a no-op.
    removeArrangedSubview(subview);
}

void StackView::setAxis(Axis axis) {
    if (axis_ == axis) return;
    axis_ = axis;
    rebuild();
}

void StackView::setSpacing(double spacing) {
    if (spacing_ == spacing) return;
    spacing_ = spacing;
    // No rebuild is needed, since only the gap constants change.
    for (auto& c : spacings_) c->setConstant(spacing);
}

void StackView::setDistribution(Distribution distribution) {
    if (distribution_ == distribution) return;
    distribution_ = distribution;
    rebuild();
}

void StackView::setAlignment(Alignment alignment) {
    if (alignment_ == alignment) return;
    alignment_ = alignment;
    rebuild();
}

// Arranged views given to the constructor wait until the stack is shared (constraints hold their
// views weakly) and is placed in a tree, before any layout reads them.
void StackView::didConstruct() {
    View::didConstruct();
    if (needsRebuild_) rebuild();
}

void StackView::didMoveToSuperview() {
    View::didMoveToSuperview();
    if (needsRebuild_) rebuild();
}

void StackView::layoutSubviews() {
    if (needsRebuild_) rebuild();
    View::layoutSubviews();
}

void StackView::rebuild() {
    // An expired weak_from_this means no shared_ptr owns the stack yet, as inside its constructor,
    // so the rebuild waits behind needsRebuild_.
    if (weak_from_this().expired()) {
        needsRebuild_ = true;
        return;
    }
    needsRebuild_ = false;
    // The old set is deactivated first so none of it conflicts with the new one.
    LayoutConstraint::deactivate(constraints_);
    constraints_.clear();
    spacings_.clear();

    using layout::Relation;
    const Axis cross = axis_ == Axis::horizontal ? Axis::vertical : Axis::horizontal;
    const AxisAnchors stackMain = along(*this, axis_);
    const AxisAnchors stackCross = along(*this, cross);
    std::shared_ptr<View> previous;
    for (const auto& view : arranged_) {
        const AxisAnchors main = along(*view, axis_);
        const AxisAnchors across = along(*view, cross);
        if (!previous) {
            constraints_.push_back(relate(main.start, Relation::equal, stackMain.start));
        } else {
            // Each later view starts spacing_ after the previous one ends; these gaps are the
            // constraints setSpacing updates.
            auto gap = relate(main.start, Relation::equal, along(*previous, axis_).end, spacing_);
            spacings_.push_back(gap);
            constraints_.push_back(gap);
            if (distribution_ == Distribution::fillEqually) {
                // fillEqually makes every later view as long as the first.
                constraints_.push_back(
                    main.length.constraintEqualTo(along(*arranged_.front(), axis_).length));
            }
        }
        switch (alignment_) {
            case Alignment::fill:
                constraints_.push_back(relate(across.start, Relation::equal, stackCross.start));
                constraints_.push_back(relate(across.end, Relation::equal, stackCross.end));
                break;
            case Alignment::leading:
                constraints_.push_back(relate(across.start, Relation::equal, stackCross.start));
                constraints_.push_back(relate(across.end, Relation::lessThanOrEqual, stackCross.end));
                break;
            case Alignment::center:
                constraints_.push_back(relate(across.center, Relation::equal, stackCross.center));
                // With the centres equal, keeping the start inside the stack also keeps the end
                // inside by symmetry.
                constraints_.push_back(relate(across.start, Relation::greaterThanOrEqual, stackCross.start));
                break;
            case Alignment::trailing:
                constraints_.push_back(relate(across.end, Relation::equal, stackCross.end));
                constraints_.push_back(relate(across.start, Relation::greaterThanOrEqual, stackCross.start));
                break;
        }
        previous = view;
    }
    if (previous) {
        // With the first start and last end pinned, the stack's main length equals the views'
        // lengths plus the gaps.
        constraints_.push_back(relate(along(*previous, axis_).end, Relation::equal, stackMain.end));
        // Aligned views that do not stretch leave the stack as thick as the thickest of them.
        if (alignment_ != Alignment::fill) {
            // At fittingSizeLevel the pull toward zero gives way to every stronger constraint, so
            // the stack shrinks only as far as the inequalities on its views allow.
            auto snug = stackCross.length.constraintEqualToConstant(0);
            snug->setPriority(LayoutPriority::fittingSizeLevel);
            constraints_.push_back(snug);
        }
    }
    LayoutConstraint::activate(constraints_);
}

}  // namespace ui
