#pragma once

#include "rendering/LayerPainter.h"
#include "ui/geometry/Color.h"
#include "ui/geometry/Transform.h"

typedef struct _cairo_surface cairo_surface_t;

namespace ui {

class BackdropBlur;
class BackdropBlurs;
class PixelRegion;
class ShadowMaskCache;
class View;
struct WalkPlan;

// Paints regions of the renderer's surfaces with walks over one frame's tree: the root placed on
// the device, over the background or a kept backdrop, with the blur state and shadow masks the
// renderer keeps.
class RegionPainter {
public:
    RegionPainter(const View& root, const Transform& rootToDevice, double scale, Color background,
                  const BackdropBlurs& blurs, ShadowMaskCache& masks)
        : root_(root),
          rootToDevice_(rootToDevice),
          scale_(scale),
          background_(background),
          blurs_(blurs),
          masks_(masks) {}

    // Paints `region` of `target` with the part of the tree `walk` paints, over its kept backdrop
    // or over the background.
    void paint(cairo_surface_t* target, const PixelRegion& region, const WalkPlan& walk) const;
    // As paint, over the kept backdrop from the split blur `blur` on, then finishes the blur's box
    // when the walk was given no copy of the kept backdrop there.
    void paintFromSplit(cairo_surface_t* target, const PixelRegion& region, const WalkPlan& walk,
                        BackdropBlur& blur) const;
    // Copies the pixels `region` of `from` to `to`, a surface of the same size.
    static void copy(cairo_surface_t* to, cairo_surface_t* from, const PixelRegion& region);

private:
    LayerPainter walk(cairo_surface_t* target, const PixelRegion& region, const WalkPlan& walk) const;

    const View& root_;
    Transform rootToDevice_;
    double scale_;
    Color background_;
    const BackdropBlurs& blurs_;
    ShadowMaskCache& masks_;
};

}  // namespace ui
