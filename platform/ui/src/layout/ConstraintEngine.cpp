/*
 * Turns active layout constraints into solver constraints over the frames of the views they place,
 * and writes the solved frames back during layout passes. Each constraint has a ConstraintRecord,
 * and each view it touches has a ViewState holding a snapshot of what its dependents read; the two
 * are linked both ways with bit masks. Changes that reach the engine through frameDidChange,
 * subtreeDidMove or a layout pass go through checkView, which marks stale only the records whose
 * masks overlap what changed. layoutSubviews then runs settle (rebuild stale records, refresh
 * intrinsic-size constraints, solve, remeasure), publish marks the superviews, and applyFrames
 * sets the subviews' frames.
 */
#include "ConstraintEngine.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "ViewState.h"
#include "fundrel/Assertions.h"
#include "ui/layout/LayoutConstraint.h"
#include "ui/layout/LayoutGuide.h"
#include "ui/views/View.h"

namespace ui::layout {

namespace {

// Top, bottom, height and centerY fall to the default and count as vertical.
bool isHorizontal(LayoutAttribute a) {
    switch (a) {
        case LayoutAttribute::left:
        case LayoutAttribute::right:
        case LayoutAttribute::leading:
        case LayoutAttribute::trailing:
        case LayoutAttribute::width:
        case LayoutAttribute::centerX:
            return true;
        default:
            return false;
    }
}

bool isDimension(LayoutAttribute a) {
    return a == LayoutAttribute::width || a == LayoutAttribute::height;
}
bool isLeadingEdge(LayoutAttribute a) {
    return a == LayoutAttribute::left || a == LayoutAttribute::leading || a == LayoutAttribute::top;
}

// The frame as layout sees it: the bounds size placed at the centre, before any transform.
Rect layoutFrame(const View& view) {
    // Example: bounds 100×50, center (60, 40) and anchor (0.5, 0.5) give origin (10, 15).
    Size size = view.bounds().size;
    Point center = view.center();
    Point anchor = view.layer().anchorPoint();
    return {center.x - anchor.x * size.width, center.y - anchor.y * size.height, size.width, size.height};
}

void setLayoutFrame(View& view, const Rect& frame) {
    // The inverse of layoutFrame: the center is rebuilt from the origin through the same anchor
    // point, so a frame that is read and written back is unchanged.
    Point anchor = view.layer().anchorPoint();
    view.setSizeAndCenter(frame.size,
                          {frame.x() + anchor.x * frame.width(), frame.y() + anchor.y * frame.height()});
}

// Solutions carry rounding residue; whole points come out whole.
double snap(double value) {
    // Example: 99.9999996 becomes 100 while 99.5 stays; adding 0.0 turns a rounded -0.0 into plain
    // 0.
    double whole = std::round(value);
    return std::abs(value - whole) < 1e-6 ? whole + 0.0 : value;
}

View* commonAncestor(View& a, View& b) {
    // Walks up from `a` and returns the first view on that chain that `b` lies under; nullptr when
    // the two views are in separate trees.
    for (View* u = &a; u; u = u->superview()) {
        if (b.isDescendant(*u)) return u;
    }
    return nullptr;
}

bool isStrictAncestor(const View& ancestor, const View& view) {
    // The first check excludes the view itself, so a view is never its own strict ancestor.
    return &ancestor != &view && view.isDescendant(ancestor);
}

// The view a constraint places: the first item, unless it is a guide or an ancestor of the second
// (then it is only the frame of reference), else the second on the same terms.
View* placedView(const LayoutConstraint& c, View& first, View* second) {
    // Example: subview.top == superview.top places the subview, and superview.top == subview.top
    // also places the subview through the second branch. A guide on both sides, or a guide first
    // with the second item its ancestor, places nothing.
    if (!c.firstAnchor().item().isGuide() && (!second || !isStrictAncestor(first, *second))) return &first;
    if (second && !c.secondAnchor()->item().isGuide() && !isStrictAncestor(*second, first)) return second;
    return nullptr;
}

}  // namespace

const std::shared_ptr<ConstraintEngine>& ConstraintEngine::shared() {
    // A function-local static: one engine for the process, created on the first call and shared by
    // every tree.
    static const std::shared_ptr<ConstraintEngine> engine = std::make_shared<ConstraintEngine>();
    return engine;
}

ViewState& ConstraintEngine::stateOf(View& view) {
    if (ViewState* state = existingState(view)) return *state;
    // The state holds the engine through shared_from_this, so the engine must already be owned by
    // a shared_ptr, as the one from shared() is.
    auto state = std::make_unique<ViewState>(view, shared_from_this());
    ViewState& result = *state;
    // The first snapshot records the current superview and frame as not driven, with no safe area,
    // so the first checkView marks dependents only for what differs from that.
    result.snapshot = {view.superview(), false, layoutFrame(view), {}};
    view.setLayoutState(key(), std::move(state));
    return result;
}

ViewState* ConstraintEngine::existingState(const View& view) {
    // Null when the view has no layout state under this engine's key, or holds one of another
    // type.
    return dynamic_cast<ViewState*>(view.layoutState(key()));
}

// Activation ------------------------------------------------------------------------------------

void ConstraintEngine::activate(const std::shared_ptr<LayoutConstraint>& constraint) {
    LayoutConstraint& c = *constraint;
    // Activating an active constraint does nothing, so records_ holds at most one record per
    // constraint.
    if (c.active_) return;
    auto first = c.first_.item().view();
    auto second = c.second_ ? c.second_->item().view() : nullptr;
    // Anchors whose views have been released cannot be built; the failure is reported and the
    // constraint stays inactive.
    if (!first || (c.second_ && !second)) {
        fundrel::assertionWrapperFailure("Unable to activate a constraint whose view is gone",
                                         c.description());
        return;
    }
    View* reference = first.get();
    if (second) {
        // A two-item constraint needs a shared ancestor, and that ancestor's tree is the one the
        // engine gets installed on.
        reference = commonAncestor(*first, *second);
        if (!reference) {
            fundrel::assertionWrapperFailure(
                "Unable to activate constraint with anchors that have no common ancestor", c.description());
            return;
        }
    }

    auto owned = std::make_unique<ConstraintRecord>();
    ConstraintRecord& record = *owned;
    record.constraint = constraint;
    // The map owns the record; stale_ and the views' dependent lists hold only raw pointers to it.
    records_.emplace(&c, std::move(owned));
    c.active_ = true;

    // Known to its views from the start, so that it ends with them even before it is first built.
    depend(record, stateOf(*first), 0);
    if (second) depend(record, stateOf(*second), 0);
    View* placed = placedView(c, *first, second.get());
    if (placed) {
        // A placed view stops translating its autoresizing mask; otherwise checkView would never
        // treat it as driven.
        if (placed->translatesAutoresizingMaskIntoConstraints())
            placed->setTranslatesAutoresizingMaskIntoConstraints(false);
        ViewState& state = stateOf(*placed);
        record.placed = &state;
        // A nonzero count of placing constraints lets checkView make the view driven, so its frame
        // becomes four solver variables instead of a constant.
        ++state.placingConstraints;
        checkView(state);
    }
    // The record is not built here but in the next settle, together with any other pending
    // changes.
    markStale(record);
    installOnRoot(*reference);
    // The superview applies the placed view's frame in its own layoutSubviews, so the pass is
    // requested there; with no placed view or no superview, the reference view asks instead.
    if (placed && placed->superview()) {
        placed->superview()->setNeedsLayout();
    } else {
        reference->setNeedsLayout();
    }
}

void ConstraintEngine::deactivate(LayoutConstraint& constraint) {
    // Inactive constraints have no record and are ignored.
    auto it = records_.find(&constraint);
    if (it != records_.end()) removeRecord(*it->second);
}

void ConstraintEngine::constraintDidChange(LayoutConstraint& constraint) {
    auto it = records_.find(&constraint);
    // Only active constraints have a record to rebuild; a change to an inactive one is picked up
    // when it is activated.
    if (it == records_.end()) return;
    markStale(*it->second);
    if (ViewState* placed = it->second->placed; placed && placed->view.superview()) {
        placed->view.superview()->setNeedsLayout();
    } else if (auto first = constraint.first_.item().view()) {
        first->setNeedsLayout();
    }
}

void ConstraintEngine::removeRecord(ConstraintRecord& record) {
    // Keeps the constraint alive past records_.erase, which destroys the record along with its own
    // reference.
    auto keep = record.constraint;
    unregister(record);
    if (record.solved) {
        solver_.removeConstraint(*record.solved);
        changed_ = true;
    }
    // The entry is nulled rather than erased, so rebuildStale, which walks stale_ by index and may
    // call this during the walk, keeps valid positions.
    if (record.stale)
        std::replace(stale_.begin(), stale_.end(), &record, static_cast<ConstraintRecord*>(nullptr));
    keep->active_ = false;
    // Read before the erase, which frees the record.
    ViewState* placed = record.placed;
    records_.erase(keep.get());
    if (placed) {
        // Dropping the last placing constraint lets checkView mark the view undriven, so its frame
        // is a constant again.
        --placed->placingConstraints;
        checkView(*placed);
        if (View* parent = placed->view.superview()) parent->setNeedsLayout();
    }
}

// A stale constraint asks for a layout pass from the view that applies the frame it decides.
void ConstraintEngine::markStale(ConstraintRecord& record) {
    // The flag keeps each record in stale_ at most once until it is built.
    if (record.stale) return;
    record.stale = true;
    stale_.push_back(&record);
    if (record.placed) {
        View* parent = record.placed->view.superview();
        // The view being laid out needs no new request, because its layoutSubviews settles and
        // applies frames after this.
        if (parent && parent != applying_) parent->setNeedsLayout();
    }
}

// Tree and geometry ------------------------------------------------------------------------------

void ConstraintEngine::installOnRoot(View& view) {
    // Walks to the topmost view; the engine is set there only if that root has no engine under
    // this key yet.
    View* root = &view;
    while (root->superview()) root = root->superview();
    if (!root->layoutEngine(key())) root->setLayoutEngine(key(), shared_from_this());
}

void ConstraintEngine::subtreeDidMove(View& subtree, View* oldSuperview) {
    // The engine sits on roots only, so that a removal is always reported to it.
    if (subtree.superview()) {
        if (subtree.ownLayoutEngine(key()).get() == this) subtree.setLayoutEngine(key(), nullptr);
        installOnRoot(subtree);
    } else if (!subtree.ownLayoutEngine(key())) {
        subtree.setLayoutEngine(key(), shared_from_this());
    }
    // Only a move out of an old superview can split constraints, since a subtree that was a root
    // shares no ancestor with other trees.
    if (oldSuperview) deactivateCrossing(subtree);
    // Its superview changed, so dependents that read dependsOnSuperview are marked stale.
    if (ViewState* state = existingState(subtree)) checkView(*state);
}

// As the toolkit does: constraints between a moved subtree and the rest of its old tree end.
void ConstraintEngine::deactivateCrossing(View& subtree) {
    // Collected first because deactivate erases from records_, which would break this iteration.
    std::vector<LayoutConstraint*> crossing;
    for (const auto& [constraint, record] : records_) {
        if (!constraint->second_) continue;
        auto a = constraint->first_.item().view();
        auto b = constraint->second_->item().view();
        // A constraint crosses when exactly one of its two views is inside the moved subtree;
        // one-item constraints and released views are skipped.
        if (a && b && a->isDescendant(subtree) != b->isDescendant(subtree)) crossing.push_back(constraint);
    }
    for (LayoutConstraint* constraint : crossing) deactivate(*constraint);
}

void ConstraintEngine::frameDidChange(View& view) {
    ViewState* state = existingState(view);
    // Views that no constraint has touched have no state and nothing to update.
    if (!state) return;
    checkView(*state);
}

void ConstraintEngine::intrinsicContentSizeDidChange(View& view) {
    ViewState* state = existingState(view);
    // Only driven views carry intrinsic-size constraints; undriven views enter the expressions as
    // constants.
    if (state && state->driven) queueIntrinsic(*state);
}

// Compares what the view's dependents read with what the view is now, and marks those that read
// something that changed.
void ConstraintEngine::checkView(ViewState& state) {
    View& view = state.view;
    // A view is driven only when some constraint places it, it has a superview and it does not
    // translate its autoresizing mask.
    bool driven =
        state.placingConstraints > 0 && view.superview() && !view.translatesAutoresizingMaskIntoConstraints();
    // A driven view's frame is kept as an empty rect because its frame lives in solver variables;
    // the safe area is recorded only when the view has a safe-area guide.
    ViewState::Snapshot now{view.superview(), driven, driven ? Rect{} : layoutFrame(view),
                            state.safeAreaGuide ? view.safeAreaInsets() : EdgeInsets{}};
    if (now == state.snapshot) return;
    const ViewState::Snapshot& before = state.snapshot;
    // Example: a view that only moved 10 points sets just dependsOnPosition, so constraints that
    // read only its size keep their build.
    unsigned changed = 0;
    if (now.superview != before.superview) changed |= dependsOnSuperview;
    if (now.driven != before.driven) changed |= dependsOnDriven;
    if (now.frame.origin != before.frame.origin) changed |= dependsOnPosition;
    if (now.frame.size != before.frame.size) changed |= dependsOnSize;
    if (now.safeArea != before.safeArea) changed |= dependsOnSafeArea;
    state.snapshot = now;
    if (driven != state.driven) setDriven(state, driven);
    for (const auto& dependent : state.dependents) {
        if (dependent.mask & changed) markStale(*dependent.record);
    }
}

void ConstraintEngine::setDriven(ViewState& state, bool driven) {
    state.driven = driven;
    // Cleared so that publish writes the next solved frame even when it equals an older one.
    state.hasSolvedFrame = false;
    if (driven) {
        state.drivenIndex = driven_.size();
        driven_.push_back(&state);
        // A newly driven view gets its intrinsic-size constraints at the next settle.
        queueIntrinsic(state);
        changed_ = true;
    } else {
        // drivenIndex is the view's slot in driven_, so removal swaps the last entry into that
        // slot in constant time; the order of driven_ is not kept.
        ViewState* last = driven_.back();
        driven_[state.drivenIndex] = last;
        last->drivenIndex = state.drivenIndex;
        driven_.pop_back();
        removeIntrinsic(state);
    }
}

void ConstraintEngine::viewStateWillEnd(ViewState& state) {
    // Constraints with the view as an item end with it; those that only passed through it (it was
    // an ancestor on their path) are rebuilt and find out whether their views still meet.
    auto dependents = std::move(state.dependents);
    // A moved-from vector is valid but unspecified; clear makes it empty for anything that reads
    // it during the loops below.
    state.dependents.clear();
    // The first pass unlinks the ending state from every record before any record is removed, so
    // removeRecord neither touches this state's links nor decrements its placing count.
    for (const auto& dependent : dependents) {
        std::erase_if(dependent.record->dependencies, [&](const auto& d) { return d.state == &state; });
        if (dependent.record->placed == &state) dependent.record->placed = nullptr;
    }
    for (const auto& dependent : dependents) {
        ConstraintRecord& record = *dependent.record;
        const LayoutConstraint& c = *record.constraint;
        // A released item view means the constraint cannot be built again, so it ends; otherwise
        // it is rebuilt on the next settle.
        bool itemGone = !c.first_.item().view() || (c.second_ && !c.second_->item().view());
        if (itemGone) {
            removeRecord(record);
        } else {
            markStale(record);
        }
    }
    // The view's variables leave driven_ with it, and its intrinsic constraints leave the solver.
    if (state.driven) {
        state.placingConstraints = 0;
        setDriven(state, false);
    }
    removeIntrinsic(state);
    // The queue holds raw pointers, so the ending state must leave it.
    if (state.intrinsicQueued) std::erase(intrinsicQueue_, &state);
}

// Building --------------------------------------------------------------------------------------

void ConstraintEngine::depend(ConstraintRecord& record, ViewState& state, unsigned mask) {
    // Links stay symmetric: a record lists each view once and the view lists the record once, with
    // the same mask on both sides, and the mask only grows until unregister clears it.
    for (auto& d : record.dependencies) {
        if (d.state != &state) continue;
        if ((d.mask | mask) != d.mask) {
            d.mask |= mask;
            for (auto& back : state.dependents) {
                if (back.record == &record) back.mask |= mask;
            }
        }
        return;
    }
    // A new link is added even with mask 0, which still ties the record to the view's lifetime.
    record.dependencies.push_back({&state, mask});
    state.dependents.push_back({&record, mask});
}

void ConstraintEngine::unregister(ConstraintRecord& record) {
    for (const auto& d : record.dependencies) {
        // Drops the back-links held by the views, so a later checkView no longer marks this
        // record.
        std::erase_if(d.state->dependents, [&](const auto& back) { return back.record == &record; });
    }
    record.dependencies.clear();
}

Expression ConstraintEngine::lengthOf(View& view, Axis axis, unsigned mask, ConstraintRecord& record) {
    ViewState& state = stateOf(view);
    // checkView runs first, so the driven flag and snapshot read below are current.
    checkView(state);
    depend(record, state, mask);
    bool horizontal = axis == Axis::horizontal;
    // Driven views contribute their width or height variable, others their present frame size as a
    // constant.
    if (state.driven) return horizontal ? state.width : state.height;
    return horizontal ? state.snapshot.frame.width() : state.snapshot.frame.height();
}

// Where `view`'s bounds start in `reference`'s coordinates: the origins of the views on the way up.
Expression ConstraintEngine::offsetOf(View& view, View* reference, Axis axis, ConstraintRecord& record) {
    // Example: reference R contains P at x 20, which contains V at x 10; with neither driven, V's
    // offset is the constant 30. A driven view on the way adds its x variable instead, and when
    // view is reference the sum stays empty, that is 0.
    Expression sum;
    bool horizontal = axis == Axis::horizontal;
    for (View* u = &view; u && u != reference; u = u->superview()) {
        ViewState& state = stateOf(*u);
        checkView(state);
        depend(record, state, dependsOnSuperview | dependsOnDriven | dependsOnPosition);
        if (state.driven) {
            sum += horizontal ? state.x : state.y;
        } else {
            sum += horizontal ? state.snapshot.frame.x() : state.snapshot.frame.y();
        }
    }
    return sum;
}

Expression ConstraintEngine::expressionFor(const LayoutAnchor& anchor, View* reference,
                                           ConstraintRecord& record) {
    View& host = *anchor.item().view();
    const LayoutAttribute attribute = anchor.attribute();
    const Axis axis = isHorizontal(attribute) ? Axis::horizontal : Axis::vertical;
    const bool needsOrigin = !isDimension(attribute);
    // Leading edges read only the origin and dimensions only the length, so each anchor adds only
    // the dependencies it needs.
    const bool needsLength = !isLeadingEdge(attribute);
    const unsigned lengthMask = dependsOnDriven | dependsOnSize;

    Expression origin, length;
    if (anchor.item().isGuide()) {
        // The safe-area guide: the owner's bounds less its insets.
        ViewState& owner = stateOf(host);
        checkView(owner);
        depend(record, owner, dependsOnSafeArea);
        // Example: a width of 375 with insets of 16 and 16 gives a guide length of 343, starting
        // 16 in.
        const EdgeInsets& insets = owner.snapshot.safeArea;
        double lead = axis == Axis::horizontal ? insets.left : insets.top;
        double trail = axis == Axis::horizontal ? insets.right : insets.bottom;
        if (needsLength) length = lengthOf(host, axis, lengthMask, record) - (lead + trail);
        if (needsOrigin) origin = offsetOf(host, reference, axis, record) + lead;
    } else {
        if (needsLength) length = lengthOf(host, axis, lengthMask, record);
        if (needsOrigin) origin = offsetOf(host, reference, axis, record);
    }

    switch (attribute) {
        case LayoutAttribute::left:
        case LayoutAttribute::leading:
        case LayoutAttribute::top:
            return origin;
        case LayoutAttribute::right:
        case LayoutAttribute::trailing:
        case LayoutAttribute::bottom:
            return origin + length;
        case LayoutAttribute::centerX:
        case LayoutAttribute::centerY:
            // Example: origin 20 and length 100 give centerX 70.
            return origin + length * 0.5;
        case LayoutAttribute::width:
        case LayoutAttribute::height:
            return length;
    }
    return origin;
}

bool ConstraintEngine::build(ConstraintRecord& record) {
    ++statistics_.builds;
    // Links are dropped and collected again while building, since the views a constraint reads can
    // change between builds.
    unregister(record);
    if (record.solved) {
        solver_.removeConstraint(*record.solved);
        record.solved.reset();
        changed_ = true;
    }
    // Cleared before the early returns, so a record that fails here is not rebuilt until it is
    // marked stale again.
    record.stale = false;

    const LayoutConstraint& c = *record.constraint;
    auto first = c.first_.item().view();
    auto second = c.second_ ? c.second_->item().view() : nullptr;
    if (!first || (c.second_ && !second)) return false;
    // A one-item constraint is expressed in its view's superview, or in the view itself at a root,
    // where its offset is 0.
    View* reference = first->superview() ? first->superview() : first.get();
    if (second) {
        reference = commonAncestor(*first, *second);
        if (!reference) return false;
    }
    // The placed view is read through its frame; make sure it counts as a dependency even when the
    // attribute reads nothing else (a bare width against a constant still needs the driven flag).
    if (record.placed) depend(record, *record.placed, dependsOnDriven);

    Expression lhs = expressionFor(c.first_, reference, record);
    // Example: first.width == second.width × 0.5 + 10 gives lhs width₁ and rhs 0.5·width₂ + 10,
    // which Constraint stores as their difference.
    Expression rhs = c.second_ ? expressionFor(*c.second_, reference, record) * c.multiplier_ + c.constant_
                               : Expression(c.constant_);
    Constraint solved(lhs, c.relation_, rhs, strength::fromPriority(c.priority_));
    SolverStatus status = solver_.addConstraint(solved);
    // On failure the record keeps its dependencies but no solved constraint, and build still
    // returns true, so the constraint stays active.
    if (status == SolverStatus::ok) {
        record.solved = solved;
        changed_ = true;
    } else {
        // The toolkit's recovery: the conflicting constraint is left out until something it reads
        // changes.
        fundrel::assertionWrapperFailure("Unable to simultaneously satisfy constraints",
                                         c.description() + " (" + std::string(toString(status)) + ")");
    }
    return true;
}

// Oldest first: of two conflicting changes, the later one is reported and left out.
void ConstraintEngine::rebuildStale() {
    // Indexed rather than iterated, since building can mark more records stale and append them,
    // and those are built in this same pass.
    for (std::size_t i = 0; i < stale_.size(); ++i) {
        ConstraintRecord* record = stale_[i];
        // Null entries come from removeRecord.
        if (!record || !record->stale) continue;
        // Built from views that no longer share a tree (or are gone): it ends, as the toolkit does.
        if (!build(*record)) removeRecord(*record);
    }
    stale_.clear();
}

// Intrinsic size --------------------------------------------------------------------------------

void ConstraintEngine::queueIntrinsic(ViewState& state) {
    // The flag keeps each state in the queue at most once.
    if (state.intrinsicQueued) return;
    state.intrinsicQueued = true;
    intrinsicQueue_.push_back(&state);
}

void ConstraintEngine::updateIntrinsic(ViewState& state) {
    ++statistics_.intrinsicUpdates;
    // A view that is no longer driven loses its intrinsic constraints instead.
    if (!state.driven) return removeIntrinsic(state);
    View& view = state.view;
    Size size = view.intrinsicContentSize();
    float priorities[4] = {view.contentHuggingPriority(Axis::horizontal),
                           view.contentCompressionResistancePriority(Axis::horizontal),
                           view.contentHuggingPriority(Axis::vertical),
                           view.contentCompressionResistancePriority(Axis::vertical)};
    // measuredWidth is updated even when nothing else changed, so remeasureWidthDependentSizes
    // compares against the width this measurement used.
    state.measuredWidth = view.bounds().width();
    // The same size and priorities mean the constraints already in the solver are still right.
    if (size == state.intrinsicSize && std::equal(priorities, priorities + 4, state.intrinsicPriorities))
        return;

    removeIntrinsic(state);
    state.intrinsicSize = size;
    std::copy(priorities, priorities + 4, state.intrinsicPriorities);
    // Hugging keeps the view from growing past its content, compression resistance from shrinking
    // below it.
    auto add = [&](const Variable& variable, double value, float hugging, float compression) {
        for (const Constraint& c :
             {Constraint(variable, Relation::lessThanOrEqual, value, strength::fromPriority(hugging)),
              Constraint(variable, Relation::greaterThanOrEqual, value,
                         strength::fromPriority(compression))}) {
            // A conflicting intrinsic constraint is reported and left out; the others stay.
            if (solver_.addConstraint(c) == SolverStatus::ok) {
                state.intrinsicConstraints.push_back(c);
            } else {
                fundrel::assertionWrapperFailure("Unable to simultaneously satisfy constraints",
                                                 "required content size of a view");
            }
        }
    };
    // Priorities 0 and 1 are horizontal, 2 and 3 vertical; a negative size adds no constraints for
    // that axis.
    if (size.width >= 0) add(state.width, size.width, priorities[0], priorities[1]);
    if (size.height >= 0) add(state.height, size.height, priorities[2], priorities[3]);
    changed_ = true;
}

void ConstraintEngine::removeIntrinsic(ViewState& state) {
    for (const Constraint& c : state.intrinsicConstraints) solver_.removeConstraint(c);
    // Only a non-empty set changes the solution.
    if (!state.intrinsicConstraints.empty()) changed_ = true;
    state.intrinsicConstraints.clear();
    // Reset so that the next updateIntrinsic never matches the old size and adds the constraints
    // again.
    state.intrinsicSize = {View::noIntrinsicMetric, View::noIntrinsicMetric};
}

// A view's intrinsic height may depend on its width (wrapped text). After a solve, views whose
// solved width differs from the one they were measured at take that width and are measured again.
bool ConstraintEngine::remeasureWidthDependentSizes() {
    bool any = false;
    for (ViewState* state : driven_) {
        // Views with a negative intrinsic height have no height to remeasure.
        if (state->intrinsicSize.height < 0) continue;
        // Example: a solved width of 199.9999999 snaps to 200; if the view was measured at 180,
        // its bounds become 200 wide and it is queued to measure again.
        double width = std::max(0.0, snap(state->width.value()));
        if (std::abs(width - state->measuredWidth) <= 1e-6) continue;
        View& view = state->view;
        Rect bounds = view.bounds();
        if (bounds.width() != width) view.setBounds({bounds.origin, {width, bounds.height()}});
        state->measuredWidth = width;
        queueIntrinsic(*state);
        // Returning true makes settle run another round with the new measurements.
        any = true;
    }
    return any;
}

// Solving and applying --------------------------------------------------------------------------

void ConstraintEngine::settle() {
    // Re-entrant calls return at once.
    if (settling_) return;
    settling_ = true;
    bool solved = false;
    // At most eight rounds, so remeasuring that keeps changing widths cannot loop forever.
    for (int round = 0; round < 8; ++round) {
        rebuildStale();
        while (!intrinsicQueue_.empty()) {
            ViewState* state = intrinsicQueue_.back();
            intrinsicQueue_.pop_back();
            // Unflagged on removal so that a later change can queue the view again.
            state->intrinsicQueued = false;
            updateIntrinsic(*state);
        }
        // Nothing was added, removed or changed, so the last solution stands and no solve is
        // counted.
        if (!changed_) break;
        changed_ = false;
        solver_.updateVariables();
        ++statistics_.solves;
        solved = true;
        if (!remeasureWidthDependentSizes()) break;
    }
    // publish runs once, after the last round, on the final values.
    if (solved) publish();
    settling_ = false;
}

// Records each positioned view's new frame and marks the superview that will apply it (unless that
// is the view being laid out, which applies it next).
void ConstraintEngine::publish() {
    for (ViewState* state : driven_) {
        // Values are snapped so that solver residue does not count as a changed frame.
        Rect frame{snap(state->x.value()), snap(state->y.value()), snap(state->width.value()),
                   snap(state->height.value())};
        // An unchanged frame requests no layout pass.
        if (state->hasSolvedFrame && frame == state->solvedFrame) continue;
        state->solvedFrame = frame;
        state->hasSolvedFrame = true;
        View* parent = state->view.superview();
        if (parent && parent != applying_) parent->setNeedsLayout();
    }
}

void ConstraintEngine::applyFrames(View& view) {
    auto subviews = view.subviews();
    for (const auto& subview : subviews) {
        ViewState* state = existingState(*subview);
        // Only driven subviews with a published frame are set; the others keep the frames they
        // have.
        if (!state || !state->driven || !state->hasSolvedFrame) continue;
        // Frames that are already equal are not written, so no frame change is reported for them.
        if (layoutFrame(*subview) != state->solvedFrame) setLayoutFrame(*subview, state->solvedFrame);
    }
}

void ConstraintEngine::layoutSubviews(View& view) {
    // Saved and restored, so a nested layout pass on another view hands the applying role back to
    // this one afterwards.
    View* outer = std::exchange(applying_, &view);
    // Brings the snapshots up to date before solving, so any frame changes of this view or its
    // subviews since the last pass are seen.
    if (ViewState* state = existingState(view)) checkView(*state);
    auto subviews = view.subviews();
    for (const auto& subview : subviews) {
        if (ViewState* state = existingState(*subview)) checkView(*state);
    }
    settle();
    applyFrames(view);
    // A subview's safe area follows its new frame; constraints on its guide may need another solve
    // (whose new frames mark the views that apply them).
    for (const auto& subview : subviews) {
        if (ViewState* state = existingState(*subview); state && state->safeAreaGuide) checkView(*state);
    }
    // A second settle runs only if the safe-area check marked constraints stale.
    if (!stale_.empty()) settle();
    applying_ = outer;
}

}  // namespace ui::layout
