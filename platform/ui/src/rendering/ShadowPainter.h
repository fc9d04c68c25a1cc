#pragma once

typedef struct _cairo_surface cairo_surface_t;

namespace ui {

class GraphicsContext;
class Layer;
class Path;
class ShadowMaskCache;
class View;
struct Rect;

// Paints a layer's shadow: from its shadow path, else its rounded bounds when they are filled,
// else from the alpha of whatever its subtree draws. The blurred mask is kept with the layer
// until what it was made from changes; a mask of a shape may also come from the masks the
// renderer keeps for layers to come.
class ShadowPainter {
public:
    // Draws a layer's body (background, content, sublayers, subviews, border) alone, for a shadow
    // cast by what it draws.
    using BodyDrawer = void (*)(GraphicsContext& context, const Layer& layer, const View* view);

    ShadowPainter(ShadowMaskCache* masks, BodyDrawer drawBody) : masks_(masks), drawBody_(drawBody) {}

    void paint(GraphicsContext& context, const Layer& layer, const View* view) const;

private:
    void paintFromShape(GraphicsContext& context, const Layer& layer, const Path& shape) const;
    void paintFromContent(GraphicsContext& context, const Layer& layer, const View* view) const;

    ShadowMaskCache* masks_;
    BodyDrawer drawBody_;
};

}  // namespace ui
