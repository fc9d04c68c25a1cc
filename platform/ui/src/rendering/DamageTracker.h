#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "rendering/BackdropBlur.h"
#include "ui/geometry/Rect.h"
#include "ui/geometry/Transform.h"

namespace ui {

class Layer;
class View;

// Finds what changed on screen since the renderer's last frame. Walks the tree in the order it is
// painted and keeps, for every layer drawn, what decides its pixels: its display version (bumped
// by every change of its own look), where it lands on the device, the opacity it is painted at,
// and the device pixels its own drawing covers. A layer whose record differs changed: the pixels
// it covered and those it covers now need painting. A layer no longer drawn leaves the pixels it
// covered. Blur views are listed with what they read, for the renderer to repaint them when what
// lies behind them changed.
class DamageTracker {
public:
    // Pixels that changed: a layer's `rect` now (`old` false) or last frame (`old` true).
    struct Change {
        Rect rect;
        int order = -1;  // the layer's place in this frame's painting order; -1 when gone
        bool old = false;
        bool wasBelowSplit = false;  // (old) painted under last frame's split blur
    };
    struct Blur {
        const Layer* layer = nullptr;
        const View* view = nullptr;
        int order = 0;
        bool changed = false;  // its own record changed
        bool isNew = false;    // not drawn last frame
        bool splittable =
            false;  // nothing painted before it in a group it is part of; draws nothing but the blur
        bool aligned = false;  // its box lies on whole device pixels, unrotated
        double alpha = 1;      // the opacity it is painted at
        BackdropBlur::Geometry geometry;
    };
    // A layer drawn this frame: its place in the painting order, the opacity it is painted at,
    // the device pixels its own drawing covers, and those its background fills with opaque colour
    // (whole pixels; empty for none or when that is not plain to see).
    struct Drawn {
        const Layer* layer = nullptr;
        int order = 0;
        double alpha = 1;
        Rect rect;
        Rect opaque;
    };

    // Walks `root`, whose bounds coordinates go to device pixels through `rootToDevice`, on a
    // surface of `width` x `height` pixels at `scale` pixels per point.
    void collect(const View& root, const Transform& rootToDevice, double scale, int width, int height);
    const std::vector<Change>& changes() const { return changes_; }
    const std::vector<Blur>& blurs() const { return blurs_; }
    // The number of layers drawn this frame.
    int layerCount() const { return order_; }
    // The layers painted after place `order` this frame that draw something of their own.
    std::vector<Drawn> drawnAfter(int order) const;
    // Of the layers that draw the same pixels as last frame (unchanged, drawing something):
    // the last place this frame of one (-1 for none), and whether each lies on the same side of
    // this frame's split as of last frame's: under it, or not. The split is the first blur listed
    // splittable; without one, every layer lies under it.
    int lastKeptOrder() const { return lastKept_; }
    bool keptTheirSide() const { return keptTheirSide_; }

    // The blur the frame was split at (null for none), so that next frame knows what lay under it.
    void setSplit(const Layer* split, int order);
    const Layer* split() const { return split_; }
    // Forgets every record: the next frame finds everything changed.
    void reset();

private:
    struct Record {
        std::uint64_t version = 0;
        Transform toDevice;
        double alpha = 1;
        Rect clip;           // the device pixels its drawing is clipped to
        Rect rect;           // the device pixels its own drawing covers
        Rect opaque;         // the device pixels its background fills with opaque colour
        bool draws = false;  // whether it draws anything of its own
        int order = 0;
        std::uint64_t frame = 0;
    };
    struct Walk;
    void visit(Walk& walk, const Layer& layer, const View* view, const Transform& parentToDevice, Rect clip,
               double alpha);

    std::unordered_map<const Layer*, Record> records_;
    std::vector<Change> changes_;
    std::vector<Blur> blurs_;
    std::uint64_t frame_ = 0;
    int order_ = 0;
    int lastKept_ = -1;
    bool keptTheirSide_ = true;
    const Layer* split_ = nullptr;
    int splitOrder_ = -1;
};

}  // namespace ui
