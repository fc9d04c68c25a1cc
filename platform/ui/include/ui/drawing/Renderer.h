#pragma once

#include <filesystem>
#include <memory>

#include "ui/drawing/Color.h"
#include "ui/drawing/Image.h"
#include "ui/geometry/Size.h"

typedef struct _cairo_surface cairo_surface_t;

namespace ui {

class GraphicsContext;
class Layer;
class View;
class Window;

// Paints a view tree into a Cairo image surface at a screen scale: backgrounds, rounded clips,
// borders, shadows (blurred masks cached with their layer), gradients and shapes, images and
// text, with group opacity for subtrees under a translucent view. Reuses its surface while the
// size and scale stay the same. Main thread only.
class Renderer {
public:
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Paints `root` (its own geometry ignored: its bounds fill the surface) over `background`.
    void render(const View& root, Size size, double scale, Color background = Color::black());
    // Paints a window at its size and its screen's scale.
    void render(const Window& window);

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
    std::shared_ptr<cairo_surface_t> surface_;
    Size size_;
    double scale_ = 0;
};

}  // namespace ui
