#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

#include "ConstraintRecord.h"
#include "layout/Expression.h"
#include "layout/Solver.h"
#include "ui/geometry/Axis.h"
#include "ui/geometry/Rect.h"
#include "ui/layout/LayoutAnchor.h"
#include "ui/layout/LayoutEngine.h"

namespace ui {
class LayoutConstraint;
class LayoutItem;
class View;
}  // namespace ui

namespace ui::layout {

class ViewState;

// The constraint layout of the process (the UI runs on one thread, so one tableau serves every
// tree; independent trees never share a row). It is installed on the root of each tree with
// constraints and moves to the new root when such a tree joins another.
//
// Each positioned view has four variables, its frame in its superview's coordinates; views the engine
// does not position enter the expressions as constants. Active constraints turn into solver
// constraints when first needed and again when something they read changes: a view's superview,
// whether the engine positions it, the frame of an unpositioned view, a safe area. A layout pass
// brings the stale ones up to date, re-solves only when something changed, and hands each view's
// layoutSubviews() the frames of its subviews.
class ConstraintEngine final : public LayoutEngine, public std::enable_shared_from_this<ConstraintEngine> {
public:
    static const std::shared_ptr<ConstraintEngine>& shared();

    void layoutSubviews(View& view) override;
    void intrinsicContentSizeDidChange(View& view) override;
    void subtreeDidMove(View& subtree, View* oldSuperview) override;
    void frameDidChange(View& view) override;

    void activate(const std::shared_ptr<LayoutConstraint>& constraint);
    void deactivate(LayoutConstraint& constraint);
    // The constant or priority of an active constraint changed.
    void constraintDidChange(LayoutConstraint& constraint);

    ViewState& stateOf(View& view);
    static ViewState* existingState(const View& view);
    void viewStateWillEnd(ViewState& state);

    // Counters for tests and benchmarks: how much work the engine did.
    struct Statistics {
        std::size_t solves = 0;  // times the solution was read back after a change
        std::size_t builds = 0;  // constraints turned into solver constraints
        std::size_t intrinsicUpdates = 0;
    };
    const Statistics& statistics() const { return statistics_; }
    std::size_t activeConstraintCount() const { return records_.size(); }

private:
    void checkView(ViewState& state);
    void markStale(ConstraintRecord& record);
    void settle();
    void rebuildStale();
    bool build(ConstraintRecord& record);
    void unregister(ConstraintRecord& record);
    void removeRecord(ConstraintRecord& record);
    void setDriven(ViewState& state, bool driven);
    void queueIntrinsic(ViewState& state);
    void updateIntrinsic(ViewState& state);
    void removeIntrinsic(ViewState& state);
    bool remeasureWidthDependentSizes();
    void publish();
    void applyFrames(View& view);
    void installOnRoot(View& view);
    void deactivateCrossing(View& subtree);

    // Anchor -> expression in the coordinates of `reference`.
    Expression expressionFor(const LayoutAnchor& anchor, View* reference, ConstraintRecord& record);
    Expression offsetOf(View& view, View* reference, Axis axis, ConstraintRecord& record);
    Expression lengthOf(View& view, Axis axis, unsigned mask, ConstraintRecord& record);
    void depend(ConstraintRecord& record, ViewState& state, unsigned mask);

    Solver solver_;
    std::unordered_map<LayoutConstraint*, std::unique_ptr<ConstraintRecord>> records_;
    std::vector<ConstraintRecord*> stale_;
    std::vector<ViewState*> driven_;
    std::vector<ViewState*> intrinsicQueue_;
    bool changed_ = false;
    bool settling_ = false;
    View* applying_ = nullptr;  // the view whose layoutSubviews() runs; it applies its subviews' frames
    Statistics statistics_;
};

}  // namespace ui::layout
