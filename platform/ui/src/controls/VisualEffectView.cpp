/*
 * Paints a blurred, tinted copy of what lies behind it, under a content subview that always fills
 * its bounds. The strength, from 0 to 1, scales the tint's alpha; setEffect moves it toward 1 or 0
 * through an animation progress track, and draw paints nothing at zero.
 */
#include "ui/controls/VisualEffectView.h"

#include <algorithm>

#include "animation/AnimationEngine.h"
#include "rendering/BackdropBlur.h"

namespace ui {

VisualEffectView::VisualEffectView(std::optional<BlurEffect> effect)
    : effect_(effect), strength_(effect ? 1 : 0), contentView_(std::make_shared<View>()) {
    if (effect) style_ = effect->style;
    addSubview(contentView_);
}

void VisualEffectView::setEffect(std::optional<BlurEffect> effect) {
    effect_ = effect;
    // A blur fading out keeps its style to the end.
    if (effect) style_ = effect->style;
    double from = strength_, to = effect ? 1 : 0;
    // Each call takes a new number, so only the newest track's callback changes the strength.
    auto change = ++change_;
    std::weak_ptr<const void> owner = weak_from_this();
    // Without a shared owner no track is added, and the strength jumps straight to its target.
    bool animated = !owner.expired() &&
                    AnimationEngine::shared().addProgressTrack(owner, [this, from, to, change](double p) {
                        // Fading in from 0 to 1, progress 0.25 gives strength 0.25.
                        if (change == change_) setStrength(from + (to - from) * p);
                    });
    if (!animated) setStrength(to);
}

void VisualEffectView::setStrength(double strength) {
    strength = std::clamp(strength, 0.0, 1.0);
    // Redraws only on a real change.
    if (strength == strength_) return;
    strength_ = strength;
    setNeedsDisplay();
}

Color VisualEffectView::tint(BlurEffect::Style style) {
    switch (style) {
        case BlurEffect::Style::extraLight:
            return Color::white(0.97, 0.75);
        case BlurEffect::Style::light:
            return Color::white(1, 0.3);
        case BlurEffect::Style::dark:
            return Color::white(0.07, 0.65);
    }
    return Color::clear();
}

void VisualEffectView::layoutSubviews() {
    View::layoutSubviews();
    // Keeps the content view matched to the bounds on every layout.
    contentView_->setFrame(bounds());
}

void VisualEffectView::draw(GraphicsContext& context) const {
    if (strength_ <= 0) return;
    Color full = tint(style_);
    // The tint's alpha is scaled by strength: the dark tint's 0.65 at strength 0.5 paints at
    // 0.325.
    drawBackdropBlur(context, bounds(), backdropBlurRadius(), full.withAlpha(full.a * strength_));
}

}  // namespace ui
