#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "rendering/PixelRegion.h"
#include "ui/geometry/Color.h"
#include "ui/geometry/Rect.h"

typedef struct _cairo_surface cairo_surface_t;

namespace ui {

class GraphicsContext;

// A blurred, tinted copy of what lies behind a rectangle, kept between frames. The copy is taken
// at a resolution reduced as far as the blur allows, blurred with box passes (about a Gaussian of
// the radius as standard deviation) and stretched back over the rectangle with bilinear
// filtering; pixels beyond the backdrop's edges repeat the edge, so a blur that fills the screen
// does not darken at its borders. Only the translation and scale of the transform are followed.
//
// Kept with one blur view by one renderer, it reads again only the parts of the backdrop that the
// renderer says changed and stretches again only the pixels those reach; when nothing behind it
// changed, painting it is one copy of the kept frame.
class BackdropBlur {
public:
    // Where a blur of `sigma` device pixels over the device box [x0, x1) x [y0, y1) reads and
    // paints, on a backdrop of `width` x `height` pixels.
    struct Geometry {
        int factor = 1;             // device pixels per pixel of the reduced copy
        int left = 0, top = 0;      // the device pixel where the copy starts
        int width = 0, height = 0;  // the copy's size
        Rect painted;               // the device pixels painted (the box within the backdrop)
        Rect sampled;               // the device pixels read (beyond the box by the blur's reach)
        int support = 0;            // how far, in pixels of the copy, one pixel spreads in the blur
        static Geometry of(double x0, double y0, double x1, double y1, double sigma, int width, int height);
        // The painted pixels whose colour may change when the backdrop changes in `changed`.
        PixelRegion affectedBy(const PixelRegion& changed, int backdropWidth, int backdropHeight) const;
        friend bool operator==(const Geometry&, const Geometry&) = default;
    };

    BackdropBlur();
    ~BackdropBlur();
    BackdropBlur(const BackdropBlur&) = delete;
    BackdropBlur& operator=(const BackdropBlur&) = delete;

    // The backdrop to read at the next draw and what in it changed since the last one (device
    // pixels of the backdrop); null reads the surface being painted.
    void setSource(cairo_surface_t* backdrop, PixelRegion changed);
    void setSourceAllChanged(cairo_surface_t* backdrop);
    // Lets the blur be painted again this frame from `backdrop`: a draw since the last setSource
    // read all that changed in it.
    void readAgain(cairo_surface_t* backdrop);

    // Paints the blur over `rect` (the context's coordinates) within the context's clip, at the
    // context's opacity; at full opacity it replaces what it covers. True when it replaced every
    // device pixel of the rectangle's box (within the clip) with its copy, which is opaque where
    // the backdrop is.
    bool draw(GraphicsContext& context, const Rect& rect, double radius, Color tint);

    // The device pixels the copy kept from the last draw covers; empty when it keeps none.
    Rect painted() const { return valid_ ? geometry_.painted : Rect{}; }
    // Writes that copy over `area` (device pixels within `painted()`) of `target`: as it is at a
    // `weight` of 256, else mixed `weight` 256ths over the same pixels of `under`, as a group
    // holding the copy alone is mixed over what lies below it.
    void show(cairo_surface_t* target, cairo_surface_t* under, const Rect& area, std::uint32_t weight) const;

private:
    void readAll(cairo_surface_t* backdrop);
    void readChanged(cairo_surface_t* backdrop, const PixelRegion& changed);
    void blurCopy(double sigma, Color tint);
    // Blurs again the part of the copy that the backdrop's change in `changed` reaches.
    void blurChanged(const PixelRegion& changed, int backdropWidth, int backdropHeight);
    // Stretches the blurred copy over `region` of the kept frame (device pixels).
    void stretch(const PixelRegion& region);

    cairo_surface_t* source_ = nullptr;
    PixelRegion changed_;
    bool allChanged_ = true;
    bool valid_ = false;
    Geometry geometry_;
    double sigma_ = 0;
    Color tint_;
    std::vector<std::uint32_t> copy_;         // the reduced backdrop
    std::vector<std::uint32_t> blurred_;      // blurred and tinted
    std::shared_ptr<cairo_surface_t> frame_;  // stretched over the painted pixels
};

// Paints a blur over `rect` with the state the renderer keeps for the view being drawn, or with
// one made for this frame alone.
void drawBackdropBlur(GraphicsContext& context, const Rect& rect, double radius, Color tint);

}  // namespace ui
