#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "ui/drawing/Image.h"
#include "ui/geometry/Color.h"
#include "ui/geometry/Rect.h"
#include "ui/geometry/Size.h"

typedef struct _cairo_surface cairo_surface_t;

namespace ui {

class BackdropBlurs;
class DamageTracker;
class FramePlan;
class GraphicsContext;
class Layer;
class RegionPainter;
class ShadowMaskCache;
struct Transform;
class View;
class Window;

// Paints a view tree into a Cairo image surface at a screen scale: backgrounds, rounded clips,
// borders, shadows (blurred masks cached with their layer, the latest also kept for layers to
// come with the same shadow), gradients and shapes, images and text, with group opacity for
// subtrees under a translucent view, and blur views over what lies behind them. Keeps its last
// frame and repaints only the pixels that changed since: the layers whose look, place or opacity
// changed (where they were and where they are), the layers gone, and the blur views over any of
// that. What lies under the lowest blur view is kept as a picture of its own, so that the blur
// and what moves over it are painted over a copy of it instead of from the whole tree, and the
// blur reads again only the part of it that changed. Main thread only.
class Renderer {
public:
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Paints `root` (its own geometry ignored: its bounds fill the surface) over `background`:
    // what changed since the last frame, or all of it when the root, size, scale or background
    // differ from the last frame's.
    void render(const View& root, Size size, double scale, Color background = Color::black());
    // Paints a window at its size and its screen's scale.
    void render(const Window& window);
    // The pixels of a surface for `size` points at `scale`: whole pixels the picture covers all
    // of. At a fractional scale the last part of a pixel is left off: a column the root covered
    // only in part would show the background through its edge.
    static Size pixelSize(Size size, double scale);
    // Makes the next frame paint everything (the window was uncovered, say).
    void invalidate();
    // The device-pixel rectangles that the last render() painted; none when nothing changed.
    const std::vector<Rect>& damage() const { return damage_; }

    cairo_surface_t* surface() const { return surface_.get(); }
    int pixelWidth() const;
    int pixelHeight() const;
    // A copy of the last frame.
    Image snapshot() const;
    bool writePng(const std::filesystem::path& path) const;

    // Draws a view and its subtree; the context's coordinates are those of the view's superview.
    static void drawView(GraphicsContext& context, const View& view);
    // Draws a layer that is not a view's own, and its sublayers, in its superlayer's coordinates.
    static void drawLayer(GraphicsContext& context, const Layer& layer);

private:
    // Makes the surface for a new size or scale and notes the frame's root and background; true
    // when the frame is to be painted anew, all of it.
    bool beginFrame(const View& root, Size size, double scale, Color background);
    // Where the root's bounds go on the device: the root fills the surface whatever its own position.
    static Transform rootToDevice(const View& root, double scale);
    // Gives each blur view the backdrop it reads at its next draw and what of it changed.
    void setBlurSources(const FramePlan& plan);
    // Paints a frame with no split: a walk over the whole tree, after writing back what the kept
    // backdrop of last frame's split shows where what lay over that blur is gone.
    void paintWhole(const FramePlan& plan, const RegionPainter& painter);
    // Paints a frame split at a blur: the kept backdrop below it, then the rest over a copy of that.
    void paintSplit(const FramePlan& plan, const RegionPainter& painter);

    std::shared_ptr<cairo_surface_t> surface_;
    // What lies under the blur view the last frame was split at.
    std::shared_ptr<cairo_surface_t> backdrop_;
    Size size_;
    double scale_ = 0;
    Color background_;
    const View* root_ = nullptr;
    bool invalid_ = true;
    std::unique_ptr<DamageTracker> tracker_;
    std::unique_ptr<BackdropBlurs> blurs_;
    std::unique_ptr<ShadowMaskCache> masks_;
    std::vector<Rect> damage_;
};

}  // namespace ui
