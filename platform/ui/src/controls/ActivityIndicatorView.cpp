/*
 * Draws a ring of spokes in which one leading spoke is brightest and the others fade behind it,
 * and moves the lead one spoke per main-queue tick while animating and in a window. startAnimating
 * begins a chain of delayed steps, and each step advances phase_, redraws and schedules the next.
 * The counter generation_ is bumped by stopping, by window moves and by each scheduling, which
 * leaves any older pending step stale so only the latest chain runs. Visibility follows animating_
 * together with hidesWhenStopped_.
 */
#include "ui/controls/ActivityIndicatorView.h"

#include <cairo.h>

#include <cmath>
#include <numbers>

#include "foundation/MainQueue.h"
#include "ui/drawing/GraphicsContext.h"

namespace ui {

ActivityIndicatorView::ActivityIndicatorView(Style style) : style_(style) {
    setUserInteractionEnabled(false);
    setHidden(true);
    Size size = intrinsicContentSize();
    setFrame({0, 0, size.width, size.height});
}

void ActivityIndicatorView::setStyle(Style style) {
    if (style_ == style) return;
    style_ = style;
    invalidateIntrinsicContentSize();
    setNeedsDisplay();
}

void ActivityIndicatorView::setColor(std::optional<Color> color) {
    color_ = color;
    setNeedsDisplay();
}

void ActivityIndicatorView::setHidesWhenStopped(bool hides) {
    hidesWhenStopped_ = hides;
    if (!animating_) setHidden(hides);
}

void ActivityIndicatorView::startAnimating() {
    if (animating_) return;
    animating_ = true;
    setHidden(false);
    scheduleStep();
}

void ActivityIndicatorView::stopAnimating() {
    if (!animating_) return;
    animating_ = false;
    // Bumping the generation makes the step already queued see a mismatch and end the chain.
    ++generation_;
    if (hidesWhenStopped_) setHidden(true);
}

void ActivityIndicatorView::didMoveToWindow() {
    // Steps only while shown; a window brings it back.
    ++generation_;
    // This starts a fresh chain; scheduleStep does nothing while the view has no window.
    if (animating_) scheduleStep();
}

void ActivityIndicatorView::scheduleStep() {
    if (!animating_ || !window()) return;
    // The queued step holds this generation, so any later bump, including the next scheduleStep,
    // makes it stale.
    auto generation = ++generation_;
    // The closure holds only a weak reference, so a pending step never keeps the view alive.
    std::weak_ptr<Responder> weak = weak_from_this();
    foundation::MainQueue::main()->after(period / spokes, [weak, generation] {
        auto self = std::static_pointer_cast<ActivityIndicatorView>(weak.lock());
        if (!self || self->generation_ != generation) return;
        self->phase_ = (self->phase_ + 1) % spokes;
        self->setNeedsDisplay();
        self->scheduleStep();
    });
}

Size ActivityIndicatorView::intrinsicContentSize() const {
    return style_ == Style::large ? Size{37, 37} : Size{20, 20};
}

void ActivityIndicatorView::draw(GraphicsContext& context) const {
    Rect b = bounds();
    double radius = std::min(b.width(), b.height()) / 2;
    if (radius <= 0) return;
    Color color = color_ ? *color_ : Color::gray();
    cairo_t* cr = context.cairo();
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, radius * (style_ == Style::large ? 0.2 : 0.22));
    for (int i = 0; i < spokes; ++i) {
        // The leading spoke is brightest; the ones behind it fade.
        int behind = (phase_ - i + spokes) % spokes;
        // The lead spoke (behind 0) gets alpha 1, and the spoke furthest behind (spokes - 1) gets
        // 0.25, falling linearly between.
        double alpha = 1 - 0.75 * behind / double(spokes - 1);
        // Starting at -pi/2 points spoke 0 straight up, since y grows downward.
        double angle = -std::numbers::pi / 2 + 2 * std::numbers::pi * i / spokes;
        double c = std::cos(angle), s = std::sin(angle);
        cairo_move_to(cr, b.midX() + c * radius * 0.45, b.midY() + s * radius * 0.45);
        cairo_line_to(cr, b.midX() + c * radius * 0.85, b.midY() + s * radius * 0.85);
        context.setSourceColor(color.withAlpha(color.a * alpha));
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

}  // namespace ui
