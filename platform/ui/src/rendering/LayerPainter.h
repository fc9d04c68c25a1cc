#pragma once

#include <cstdint>
#include <optional>

#include "drawing/BackdropPainter.h"
#include "rendering/WalkPlan.h"
#include "ui/geometry/Rect.h"

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace ui {

class BackdropBlur;
class BackdropBlurs;
class GraphicsContext;
class Layer;
class ShadowMaskCache;
class View;

// One walk over a view tree into a Cairo context: backgrounds, rounded clips, borders, shadows,
// content, group opacity for translucent subtrees, and blur views over what lies behind them,
// painting the part of the tree its plan gives it. On the way it learns where the split blur's
// copy of the kept backdrop went, which the renderer asks afterwards.
class LayerPainter final : public BackdropPainter {
public:
    // A walk over all of the tree, with blurs made for this walk alone and no shared shadow masks.
    LayerPainter();
    // A walk of the renderer's: the blur state and shadow masks it keeps come with it.
    LayerPainter(const WalkPlan& plan, const BackdropBlurs* blurs, ShadowMaskCache* masks);

    // Draws a view and its subtree; the context's coordinates are those of the view's superview.
    void drawView(GraphicsContext& context, const View& view);
    // Draws a layer that is not a view's own, and its sublayers, in its superlayer's coordinates.
    void drawLayer(GraphicsContext& context, const Layer& layer);

    // Whether the split blur filled all of `box` with its copy of the kept backdrop, straight
    // onto the frame or into the group that mixes over the kept backdrop.
    bool splitFilled(const Rect& box, const BackdropBlur& blur) const;
    // How much of the split blur's copy shows over the kept backdrop, in 256ths.
    std::uint32_t splitWeight() const;

    void paintBackdropBlur(GraphicsContext& context, const Rect& rect, double radius, Color tint) override;

private:
    enum class Visit { skip, whole, withoutOwn };
    // Where the split blur's copy went when it covered its box.
    enum class SplitInto { elsewhere, frame, mixingGroup };

    // How this walk treats `layer`: not at all (the other walk paints it), whole, or — a layer on
    // the way to the split blur, painted over the kept backdrop — leaving out what it drew under
    // the blur (its shadow, background and content).
    Visit visit(const Layer& layer);
    void drawLayerTree(GraphicsContext& context, const Layer& layer, const View* view);
    void drawBody(GraphicsContext& context, const Layer& layer, const View* view, bool ownSkipped);
    void drawContent(GraphicsContext& context, const Layer& layer, const View* view);
    void drawBorder(GraphicsContext& context, const Layer& layer) const;
    // Whether the outermost group on the way to the split blur, opening now, is painted straight
    // over the copy of the kept backdrop: if the blur fills it with its opaque copy, the group
    // mixes into what lies below.
    bool mixesOverBackdrop(const GraphicsContext& context) const;
    void beginGroup(GraphicsContext& context, bool mixes, double alpha);
    void endGroup(GraphicsContext& context, bool mixes, double alpha);
    void noteSplitCovers(GraphicsContext& context, const Rect& rect);
    static void drawPlainBody(GraphicsContext& context, const Layer& layer, const View* view);

    const WalkPlan* plan_;
    const BackdropBlurs* blurs_ = nullptr;
    ShadowMaskCache* masks_ = nullptr;

    // The walk's progress: whether it passed the split blur's place in the order, and the layer
    // whose content is being drawn.
    bool splitReached_ = false;
    const Layer* drawing_ = nullptr;
    // The device pixels the split blur filled with its copy of the kept backdrop, if it filled
    // its whole box, and where that copy went.
    std::optional<Rect> splitCovers_;
    SplitInto splitInto_ = SplitInto::elsewhere;
    // The group open around the split blur that mixes over the kept backdrop, and its opacity.
    cairo_surface_t* mixingGroup_ = nullptr;
    double mixAlpha_ = 1;
};

}  // namespace ui
