/*
 * A tappable answer option. A rounded, shadowed sky-coloured card fills the control and carries a
 * centred white title that shrinks to fit its width. The card ignores touches, so the control
 * itself tracks them. Touch-down plays the press feedback, and each change of highlight runs the
 * press animation. The card is exposed so that callers can recolour it, and its shadow path is
 * refreshed after every layout.
 */
#include "scenes/vision/exam/bars/VisionTestOptionButton.h"

#include "fundrel_ui/Fill.h"
#include "kit/AddAction.h"
#include "kit/ApplyShadow.h"
#include "kit/PressAnimation.h"
#include "kit/UpdateShadowPath.h"
#include "resources/Asset.h"
#include "ui/layout/LayoutAnchors.h"
#include "ui/layout/LayoutConstraint.h"

namespace vistrel {

// feedback may be null; the touch-down action checks for that before calling it.
VisionTestOptionButton::VisionTestOptionButton(ui::MakeKey, std::shared_ptr<Feedback> feedback,
                                               std::string value, std::string title, ui::Font font)
    : feedback_(std::move(feedback)),
      value_(std::move(value)),
      title_(std::move(title)),
      font_(std::move(font)),
      cardView_(std::make_shared<ui::View>()) {}

// Built on first call and cached. didConstruct calls this before the label is placed in the card.
const std::shared_ptr<ui::Label>& VisionTestOptionButton::titleLabel() {
    if (!titleLabel_) {
        titleLabel_ = std::make_shared<ui::Label>(title_);
        titleLabel_->setFont(font_);
        titleLabel_->setTextAlignment(ui::TextAlignment::center);
        titleLabel_->setAdjustsFontSizeToFitWidth(true);
        titleLabel_->setTextColor(ui::Color::white());
    }
    return titleLabel_;
}

void VisionTestOptionButton::didConstruct() {
    // Every touch goes to the control, never to the card behind the title.
    fundrel_ui::fill(cardView_, *this);
    cardView_->setUserInteractionEnabled(false);
    cardView_->layer().setCornerRadius(10);
    applyShadow(*cardView_, Asset::sky().color().withAlpha(0.4), 4, 2);

    const auto& label = titleLabel();
    cardView_->addSubview(label);
    // The title is centred and 15 points narrower than the card, which leaves 7.5 points on each
    // side.
    auto l = ui::anchors(*label), card = ui::anchors(*cardView_);
    ui::LayoutConstraint::activate({
        l.centerX().constraintEqualTo(card.centerX()),
        l.centerY().constraintEqualTo(card.centerY()),
        l.width().constraintEqualTo(card.width(), -15),
    });

    // Captures the feedback pointer by value rather than this, so the action holds no reference to
    // the button.
    pressFeedback_ = vistrel::addAction(*this, ui::ControlEvents::touchDown, [feedback = feedback_] {
        if (feedback) feedback->press();
    });

    cardView_->setBackgroundColor(Asset::sky().color());
}

void VisionTestOptionButton::setHighlighted(bool highlighted) {
    const bool before = isHighlighted();
    ui::Control::setHighlighted(highlighted);
    // Tracking repeats the same state on every move; only a change starts the animation.
    if (isHighlighted() != before) animatePress(*this, *this);
}

void VisionTestOptionButton::layoutSubviews() {
    ui::Control::layoutSubviews();
    // The shadow path follows the card's bounds, which are settled only after the base layout has
    // run.
    updateShadowPath(*cardView_);
}

}  // namespace vistrel
