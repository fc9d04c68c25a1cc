#include "rendering/FramePlan.h"

#include <limits>

#include "rendering/BlurBoxPlan.h"
#include "ui/views/View.h"

namespace ui {

FramePlan FramePlan::make(const DamageTracker& tracker, const View& root, const Frame& frame) {
    FramePlan plan(tracker, frame);
    for (const auto& b : tracker.blurs())
        if (b.splittable) {
            plan.split_ = &b;
            break;
        }
    if (plan.split_)
        plan.planSplit(root);
    else
        plan.planWhole();
    return plan;
}

bool FramePlan::backdropStillHolds() const {
    return frame_.hasBackdrop && !frame_.everything && tracker_.split() && tracker_.keptTheirSide();
}

PixelRegion FramePlan::changedBefore(int order) const {
    PixelRegion region;
    for (const auto& c : tracker_.changes())
        if (c.old || c.order < order) region.add(c.rect);
    return region;
}

void FramePlan::settleBlurs(int from, int to, PixelRegion& region) {
    PixelRegion recomputed;  // what the blurs painted anew paint
    for (const auto& b : tracker_.blurs()) {
        if (b.order < from || b.order >= to) continue;
        PixelRegion before = changedBefore(b.order);
        before.add(recomputed);
        bool all = frame_.everything || b.changed || before.intersects(b.geometry.sampled);
        if (all) {
            region.add(b.geometry.sampled);
            recomputed.add(b.geometry.painted);
        }
        blurReads_.push_back({b.layer, all});
    }
}

void FramePlan::planWhole() {
    // Gone from over the kept backdrop of last frame's split: what is left was under it.
    bool fromBackdrop = backdropStillHolds();
    // What the walk paints: all that changed, but what was over the split blur is gone and the
    // copy of the backdrop shows what lay under it.
    if (frame_.everything) walked_.add(whole());
    for (const auto& c : tracker_.changes())
        if (!fromBackdrop || !c.old || c.wasBelowSplit) walked_.add(c.rect);
    settleBlurs(0, std::numeric_limits<int>::max(), walked_);
    if (fromBackdrop)
        for (const auto& c : tracker_.changes()) {
            restored_.add(c.rect);
            damage_.add(c.rect);
        }
    damage_.add(walked_);
}

void FramePlan::planSplit(const View& root) {
    const DamageTracker::Blur& split = *split_;
    bool backdropKept = backdropStillHolds();
    // A blur new over last frame, which had none: that frame, all of it now under the blur,
    // starts the backdrop.
    backdropFromFrame_ =
        !backdropKept && !frame_.everything && !tracker_.split() && tracker_.lastKeptOrder() < split.order;
    for (const View* v = split.view; v; v = v == &root ? nullptr : v->superview())
        splitPath_.push_back(&v->layer());

    // Under the split: what changed there, or everything for a backdrop not kept.
    if (!backdropFromFrame_ && !backdropKept) below_.add(whole());
    for (const auto& c : tracker_.changes())
        if (c.old ? c.wasBelowSplit || backdropFromFrame_ : c.order < split.order) below_.add(c.rect);
    settleBlurs(0, split.order, below_);

    // The split blur reads again what changed under it, and paints anew where that shows. A blur
    // that was not last frame's split read its backdrop elsewhere: it reads all of it.
    splitReadsAll_ = !backdropKept || split.isNew || tracker_.split() != split.layer;
    if (splitReadsAll_)
        damage_.add(split.geometry.painted);
    else
        damage_.add(split.geometry.affectedBy(below_, frame_.width, frame_.height));
    if (frame_.everything) damage_.add(whole());
    damage_.add(below_);
    for (const auto& c : tracker_.changes()) damage_.add(c.rect);
    settleBlurs(split.order + 1, std::numeric_limits<int>::max(), damage_);

    auto box = damage_.isEmpty() ? std::nullopt
                                 : BlurBoxPlan::of(tracker_, split, splitPath_, frame_.opaqueBackground);
    if (box) {
        blurBox_ = split.geometry.painted;
        blurOnly_ = std::move(box->blurOnly);
        blurHidden_ = box->hidden;
    }
}

WalkPlan FramePlan::belowWalk() const {
    WalkPlan walk;
    walk.part = WalkPlan::Part::belowSplit;
    walk.split = split_->layer;
    walk.splitPath = splitPath_;
    return walk;
}

WalkPlan FramePlan::fromSplitWalk(cairo_surface_t* backdrop) const {
    WalkPlan walk;
    walk.part = WalkPlan::Part::fromSplit;
    walk.split = split_->layer;
    walk.splitPath = splitPath_;
    walk.under = backdrop;
    walk.backdropOpaque = frame_.opaqueBackground;
    walk.blurBox = blurBox_;
    walk.blurOnly = blurOnly_;
    walk.blurHidden = blurHidden_;
    return walk;
}

}  // namespace ui
