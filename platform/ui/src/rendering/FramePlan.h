#pragma once

#include <vector>

#include "rendering/DamageTracker.h"
#include "rendering/PixelRegion.h"
#include "rendering/WalkPlan.h"

typedef struct _cairo_surface cairo_surface_t;

namespace ui {

class Layer;
class View;

// What a frame repaints, decided from what changed since the last one before anything is painted:
// the pixels to paint, whether the tree is split at a blur view — what lies under it kept as a
// picture of its own, the blur and what moves over it painted over a copy of that — and what each
// blur view reads again of what lies behind it.
class FramePlan {
public:
    // What the renderer brings to the plan: whether it paints everything anew (a new root, size,
    // scale or background, or after invalidate), whether it holds last frame's kept backdrop, the
    // surface's pixels and whether the background is opaque.
    struct Frame {
        bool everything = false;
        bool hasBackdrop = false;
        int width = 0;
        int height = 0;
        bool opaqueBackground = false;
    };
    // A blur view painted this frame, and whether it reads all that lies behind it again (else
    // nothing: what lies behind it did not change, and its kept copy is painted again).
    struct BlurRead {
        const Layer* layer = nullptr;
        bool all = false;
    };

    // The plan for the frame the tracker has just collected (`root` its root).
    static FramePlan make(const DamageTracker& tracker, const View& root, const Frame& frame);

    // Whether the frame is split at a blur view (the first listed splittable).
    bool splits() const { return split_ != nullptr; }
    const DamageTracker::Blur& split() const { return *split_; }
    // Every device pixel the frame repaints.
    const PixelRegion& damage() const { return damage_; }
    const std::vector<BlurRead>& blurReads() const { return blurReads_; }

    // Without a split: the pixels written back from last frame's kept backdrop (what lay under the
    // blur gone from over them), and those the walk over the whole tree paints.
    const PixelRegion& restored() const { return restored_; }
    const PixelRegion& walked() const { return walked_; }

    // With a split: whether the kept backdrop starts as a copy of last frame (a blur new over a
    // frame that had none, all of which now lies under it); the pixels of the kept backdrop
    // painted anew; whether the split blur reads all of the backdrop again, else just `below()`.
    bool backdropFromFrame() const { return backdropFromFrame_; }
    const PixelRegion& below() const { return below_; }
    bool splitReadsAll() const { return splitReadsAll_; }
    // The walk that paints the kept backdrop, and the one that paints the frame over `backdrop`.
    WalkPlan belowWalk() const;
    WalkPlan fromSplitWalk(cairo_surface_t* backdrop) const;

private:
    FramePlan(const DamageTracker& tracker, const Frame& frame) : tracker_(tracker), frame_(frame) {}
    // Whether the kept backdrop of last frame still holds what lies under this frame's split: every
    // layer drawn last frame too lies on the same side of it as of last frame's, whichever blur
    // that was.
    bool backdropStillHolds() const;
    void planWhole();
    void planSplit(const View& root);
    // The pixels whose layers changed before a place in the painting order (old places are not
    // known: they count as before).
    PixelRegion changedBefore(int order) const;
    // A blur reads what lies behind it: when that changed, or the blur did, it is painted anew
    // from a backdrop painted anew wherever it reads; else its kept copy is painted again.
    // `region` grows by what those blurs read.
    void settleBlurs(int from, int to, PixelRegion& region);
    Rect whole() const { return {0, 0, double(frame_.width), double(frame_.height)}; }

    const DamageTracker& tracker_;
    Frame frame_;
    const DamageTracker::Blur* split_ = nullptr;
    std::vector<const Layer*> splitPath_;
    PixelRegion damage_;
    std::vector<BlurRead> blurReads_;
    PixelRegion restored_;
    PixelRegion walked_;
    bool backdropFromFrame_ = false;
    PixelRegion below_;
    bool splitReadsAll_ = false;
    // How the walk over the frame may leave the split blur's box out (see WalkPlan).
    std::optional<Rect> blurBox_;
    std::vector<Rect> blurOnly_;
    std::optional<Rect> blurHidden_;
};

}  // namespace ui
