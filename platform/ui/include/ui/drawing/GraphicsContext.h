#pragma once

#include <optional>

#include "ui/drawing/ContentMode.h"
#include "ui/drawing/Image.h"
#include "ui/geometry/Color.h"
#include "ui/geometry/LineStyle.h"
#include "ui/geometry/Path.h"
#include "ui/geometry/Rect.h"

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace ui {

class BackdropPainter;

// Where a view or layer draws its content: a Cairo context in the drawer's coordinates (points),
// the device surface behind it and its scale, the opacity still to apply, and the tint of the
// view being drawn.
class GraphicsContext {
public:
    GraphicsContext(cairo_t* cr, cairo_surface_t* target, double scale)
        : cr_(cr), target_(target), scale_(scale) {}

    cairo_t* cairo() const { return cr_; }
    // The surface being painted, in device pixels (a backdrop can be read from it).
    cairo_surface_t* target() const { return target_; }
    double scale() const { return scale_; }

    // Opacity that drawing operations multiply into their colours (an ancestor's alpha when no
    // group is needed).
    double alpha() const { return alpha_; }
    void setAlpha(double alpha) { alpha_ = alpha; }
    Color tintColor() const { return tint_; }
    void setTintColor(Color tint) { tint_ = tint; }

    // What paints a blur of the backdrop for the view drawing now: the renderer's walk sets it.
    BackdropPainter* backdropPainter() const { return backdropPainter_; }
    void setBackdropPainter(BackdropPainter* painter) { backdropPainter_ = painter; }

    void setSourceColor(Color color) const;
    void fill(const Path& path, Color color) const;
    void fillRect(const Rect& rect, Color color) const;
    // Every stroke sets its own cap and join, so no stroke inherits another's.
    void stroke(const Path& path, Color color, double width, LineCap cap = LineCap::butt,
                LineJoin join = LineJoin::miter) const;

    // Paints a blur of what lies behind `rect`, tinted. Without a backdrop painter there is nothing
    // behind to read, and the tint alone is painted.
    void drawBackdropBlur(const Rect& rect, double radius, Color tint);

    // Draws an image stretched to `rect` (nine-slice when resizable); a template image is drawn
    // in `tint` (the context's tint when none is given).
    void drawImage(const Image& image, const Rect& rect, std::optional<Color> tint = std::nullopt) const;
    // Where an image of `imageSize` lands in `bounds` under a content mode.
    static Rect imageRect(Size imageSize, const Rect& bounds, ContentMode mode);

private:
    // Draws the pixels `source` of the image (whole pixels) stretched to `dest` (points).
    void drawImagePart(const Image& image, const Rect& source, const Rect& dest,
                       const std::optional<Color>& tint) const;

    cairo_t* cr_;
    cairo_surface_t* target_;
    double scale_;
    double alpha_ = 1;
    Color tint_ = Color::systemBlue();
    BackdropPainter* backdropPainter_ = nullptr;
};

}  // namespace ui
