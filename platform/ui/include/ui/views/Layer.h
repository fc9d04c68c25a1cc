#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/geometry/Path.h"
#include "ui/views/LayerState.h"

namespace ui {

class Animation;
class GraphicsContext;
class View;

// A rectangle of drawing: geometry, opacity, background, rounded corners, border and shadow,
// with sublayers. Every view has one (its geometry and look live there); gradient and shape
// layers draw content of their own. Position is the anchor point's place in the superlayer
// (or superview) bounds; the transform applies about the anchor point.
class Layer : public std::enable_shared_from_this<Layer> {
public:
    Layer();
    virtual ~Layer();
    Layer(const Layer&) = delete;
    Layer& operator=(const Layer&) = delete;

    // Geometry.
    Rect bounds() const { return model_.bounds; }
    void setBounds(const Rect& bounds);
    Point position() const { return model_.position; }
    void setPosition(Point position);
    Point anchorPoint() const { return model_.anchorPoint; }
    void setAnchorPoint(Point anchor);
    Transform transform() const { return model_.transform; }
    void setTransform(const Transform& transform);
    // The bounding box of the transformed bounds in the superlayer. Setting it with a
    // non-identity transform keeps the transform and places the untransformed rectangle.
    Rect frame() const { return frameOf(model_); }
    void setFrame(const Rect& frame);
    static Rect frameOf(const LayerState& state);
    // From the bounds coordinates of a layer in `state` to its superlayer's: the anchor point goes
    // to the position, with the transform applied about it.
    static Transform transformOf(const LayerState& state);

    // Look.
    double opacity() const { return model_.opacity; }
    void setOpacity(double opacity);
    bool isHidden() const { return hidden_; }
    void setHidden(bool hidden);
    bool masksToBounds() const { return masksToBounds_; }
    void setMasksToBounds(bool masks);
    Color backgroundColor() const { return model_.backgroundColor; }
    void setBackgroundColor(Color color);
    double cornerRadius() const { return model_.cornerRadius; }
    void setCornerRadius(double radius);
    Corner maskedCorners() const { return maskedCorners_; }
    void setMaskedCorners(Corner corners);
    double borderWidth() const { return model_.borderWidth; }
    void setBorderWidth(double width);
    Color borderColor() const { return model_.borderColor; }
    void setBorderColor(Color color);

    // Shadow: drawn under the layer from its shadow path, else from its rounded bounds.
    Color shadowColor() const { return model_.shadowColor; }
    void setShadowColor(Color color);
    double shadowOpacity() const { return model_.shadowOpacity; }
    void setShadowOpacity(double opacity);
    double shadowRadius() const { return model_.shadowRadius; }
    void setShadowRadius(double radius);
    Size shadowOffset() const { return model_.shadowOffset; }
    void setShadowOffset(Size offset);
    const std::optional<Path>& shadowPath() const { return shadowPath_; }
    void setShadowPath(std::optional<Path> path);
    bool hasShadow() const;

    // The outline of the rounded bounds (corner radius and masked corners).
    Path outline() const;

    // Tree.
    const std::vector<std::shared_ptr<Layer>>& sublayers() const { return sublayers_; }
    Layer* superlayer() const { return superlayer_; }
    void addSublayer(std::shared_ptr<Layer> layer);
    void insertSublayer(std::shared_ptr<Layer> layer, std::size_t index);
    void removeFromSuperlayer();
    // The view whose layer this is; null for other layers.
    View* view() const { return view_; }
    // The view this layer draws in: its own view, or that of the nearest superlayer with one.
    View* hostView() const;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    // Model values, and what is on screen: the presentation values while an animation drives
    // them, else the model values.
    const LayerState& model() const { return model_; }
    const LayerState& presentation() const { return presentation_ ? *presentation_ : model_; }
    void setPresentation(std::optional<LayerState> state);
    bool hasPresentation() const { return presentation_.has_value(); }

    // Content of a layer type of its own, in bounds coordinates, under the sublayers.
    virtual void drawContent(GraphicsContext& context) const;
    virtual bool hasContent() const { return false; }
    // Where that content may paint, in bounds coordinates: the bounds, unless it reaches past them.
    virtual Rect contentExtent() const { return presentation().bounds; }

    // Asks the window this layer shows in for a repaint of the layer.
    void setNeedsDisplay();
    // Changes with every change of what the layer itself shows (its values, its content, its place
    // in the tree), so that a renderer keeping its last frame repaints only what changed. Unique
    // across layers: a layer made where another one was never shares that one's version.
    std::uint64_t displayVersion() const { return displayVersion_; }
    // Marks the layer and everything drawn inside it (sublayers, and the subviews of its view) as
    // changed: their order among what is drawn around them moved.
    void setSubtreeNeedsDisplay();

    // Animations of the layer's values, by key (see Animation). Adding under a key replaces the
    // animation under it, which stops unfinished.
    void addAnimation(std::shared_ptr<Animation> animation, const std::string& key);
    void removeAnimation(const std::string& key);
    void removeAllAnimations();
    std::shared_ptr<Animation> animation(const std::string& key) const;
    std::vector<std::string> animationKeys() const;

    // Cached renderings (shadow masks) that the renderer keeps with the layer.
    struct RenderCache;
    RenderCache& renderCache() const;

protected:
    // Layer types with their own content call this when it changes.
    void contentDidChange() { setNeedsDisplay(); }

private:
    friend class View;
    // Called for every change of a model value with the values from before the change; the
    // animation engine installs one, and only it, to turn changes inside animation blocks into
    // animations.
    friend class AnimationEngine;
    using ChangeObserver =
        std::function<void(Layer& layer, LayerProperty property, const LayerState& before)>;
    static void setChangeObserver(ChangeObserver observer);
    static ChangeObserver& changeObserver();

    template <class T>
    void change(LayerProperty property, T LayerState::*member, const T& value);
    void didChange(LayerProperty property, const LayerState& before);
    // Asks the window of the view this layer draws in for a frame, marking nothing changed.
    void requestFrame() const;

    LayerState model_;
    std::optional<LayerState> presentation_;
    bool hidden_ = false;
    bool masksToBounds_ = false;
    Corner maskedCorners_ = Corner::all;
    std::optional<Path> shadowPath_;
    std::vector<std::shared_ptr<Layer>> sublayers_;
    Layer* superlayer_ = nullptr;
    View* view_ = nullptr;
    std::string name_;
    std::uint64_t displayVersion_;
    mutable std::unique_ptr<RenderCache> renderCache_;
};

}  // namespace ui
