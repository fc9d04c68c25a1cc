/*
 * Draws a fixed-size on/off track and slides a separate thumb subview between its two ends. on_
 * decides both the track colour in draw and the thumb frame from thumbFrame, so setOn updates
 * both, animating the thumb or snapping it. A touch that ends inside the switch toggles it with
 * animation and sends valueChanged, and a change of enabled state dims the thumb.
 */
#include "ui/controls/Switch.h"

#include "ui/animation/ViewAnimation.h"
#include "ui/drawing/GraphicsContext.h"

namespace ui {

namespace {

constexpr double thumbInset = 2;
// The thumb fills the track height less the inset above and below.
constexpr double thumbDiameter = Switch::size.height - 2 * thumbInset;
// The thumb's soft shadow lies this far under it.
constexpr double shadowDrop = 1.5;

}  // namespace

// The round thumb with its shadow; it takes no touches, so they reach the switch.
class Switch::Thumb final : public View {
public:
    Thumb() : View(Rect{0, 0, thumbDiameter, thumbDiameter}) { setUserInteractionEnabled(false); }

    Color tint() const { return tint_; }
    void setTint(Color tint) {
        tint_ = tint;
        setNeedsDisplay();
    }
    void setDimmed(bool dimmed) {
        // Redraws only when the dimmed state actually changes.
        if (dimmed_ == dimmed) return;
        dimmed_ = dimmed;
        setNeedsDisplay();
    }

    void draw(GraphicsContext& context) const override {
        Rect circle{0, 0, thumbDiameter, thumbDiameter};
        // The shadow is filled first, moved down by shadowDrop, so the thumb covers all of it but
        // its lower edge.
        context.fill(Path::ellipse(circle.offsetBy(0, shadowDrop)), Color::black().withAlpha(0.12));
        context.fill(Path::ellipse(circle), dimmed_ ? tint_.withAlpha(0.6) : tint_);
    }
    bool hasContent() const override { return true; }
    Rect contentExtent() const override {
        // The presentation layer's bounds, extended down by shadowDrop so the shadow below the
        // circle is included.
        Rect b = layer().presentation().bounds;
        return Rect{b.x(), b.y(), b.width(), b.height() + shadowDrop};
    }

private:
    Color tint_ = Color::white();
    bool dimmed_ = false;
};

// The track always has Switch::size, and the thumb is placed from the current on_ before it is
// added.
Switch::Switch() : Control(Rect{{0, 0}, size}), thumb_(std::make_shared<Thumb>()) {
    thumb_->setFrame(thumbFrame());
    addSubview(thumb_);
}

Switch::Switch(const Rect& frame) : Switch() {
    // Only the origin of the given frame is used; the size stays Switch::size.
    setFrame(Rect{frame.origin, size});
}

Rect Switch::thumbFrame() const {
    // Off sits thumbInset from the left edge; on sits thumbInset from the right edge.
    double x = on_ ? size.width - thumbInset - thumbDiameter : thumbInset;
    return Rect{x, thumbInset, thumbDiameter, thumbDiameter};
}

void Switch::setOn(bool on, bool animated) {
    // An unchanged value triggers no redraw, animation or action.
    if (on_ == on) return;
    on_ = on;
    setNeedsDisplay();
    if (animated) {
        // From wherever the thumb is shown, so a slide turned back mid-way does not jump.
        AnimationOptions options;
        options.beginFromCurrentState = true;
        ViewAnimation::animate(slideDuration, 0, options, [this] { thumb_->setFrame(thumbFrame()); });
    } else {
        // Any slide still running is dropped first so it does not carry on after the snap.
        thumb_->layer().removeAllAnimations();
        ViewAnimation::performWithoutAnimation([this] { thumb_->setFrame(thumbFrame()); });
    }
}

void Switch::setOnTintColor(Color color) {
    onTint_ = color;
    setNeedsDisplay();
}

Color Switch::thumbTintColor() const {
    // The cast holds because the constructor always creates thumb_ as a Thumb.
    return static_cast<const Thumb&>(*thumb_).tint();
}

void Switch::setThumbTintColor(Color color) {
    static_cast<Thumb&>(*thumb_).setTint(color);
}

void Switch::endTracking(const Touch* touch, const Event* event) {
    Control::endTracking(touch, event);
    // A touch released outside the switch changes nothing.
    if (!isTouchInside()) return;
    setOn(!on_, true);
    // Sent after setOn, so handlers read the new value.
    sendActions(ControlEvents::valueChanged, event);
}

void Switch::stateDidChange() {
    Control::stateDidChange();
    // A disabled switch shows its thumb at 60% alpha.
    static_cast<Thumb&>(*thumb_).setDimmed(!isEnabled());
}

void Switch::draw(GraphicsContext& context) const {
    Rect b = bounds();
    // The track is centred in the bounds at its fixed size; a corner radius of half its height
    // gives round ends.
    Rect track{b.midX() - size.width / 2, b.midY() - size.height / 2, size.width, size.height};
    Path trackPath = Path::roundedRect(track, size.height / 2);
    context.fill(trackPath, on_ ? onTint_ : Color::hex(0x787880, 0.16));
}

}  // namespace ui
