#include "ui/controls/Switch.h"

#include "ui/drawing/GraphicsContext.h"

namespace ui {

Switch::Switch() : Control(Rect{{0, 0}, size}) {}

Switch::Switch(const Rect& frame) : Control(Rect{frame.origin, size}) {}

void Switch::setOn(bool on, bool) {
    if (on_ == on) return;
    on_ = on;
    setNeedsDisplay();
}

void Switch::setOnTintColor(Color color) {
    onTint_ = color;
    setNeedsDisplay();
}

void Switch::setThumbTintColor(Color color) {
    thumbTint_ = color;
    setNeedsDisplay();
}

void Switch::endTracking(const Touch* touch, const Event* event) {
    Control::endTracking(touch, event);
    if (!isTouchInside()) return;
    on_ = !on_;
    setNeedsDisplay();
    sendActions(ControlEvents::valueChanged, event);
}

void Switch::draw(GraphicsContext& context) const {
    // The track, then the thumb at its end with a soft shadow.
    Rect b = bounds();
    Rect track{b.midX() - size.width / 2, b.midY() - size.height / 2, size.width, size.height};
    Path trackPath = Path::roundedRect(track, size.height / 2);
    if (on_) {
        context.fill(trackPath, onTint_);
    } else {
        context.fill(trackPath, Color::hex(0x787880, 0.16));
    }
    double inset = 2, diameter = size.height - 2 * inset;
    double x = on_ ? track.maxX() - inset - diameter : track.minX() + inset;
    Rect thumb{x, track.y() + inset, diameter, diameter};
    context.fill(Path::ellipse(thumb.offsetBy(0, 1.5)), Color::black().withAlpha(0.12));
    context.fill(Path::ellipse(thumb), isEnabled() ? thumbTint_ : thumbTint_.withAlpha(0.6));
}

}  // namespace ui
