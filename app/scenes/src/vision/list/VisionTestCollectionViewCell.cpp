/*
 * Builds one card in the test list: a title, artwork between the title and a Start button, and an
 * accessory icon in the top-right corner, on a white, rounded, shadowed content view. Each setter
 * stores its value and pushes it to the view, and setStartColor restyles the button. The button's
 * feedback is a StartFeedback made with the cell, which forwards to whatever target
 * setPressFeedback set last, so a reused cell can change its feedback without rebuilding the
 * button. didConstruct wires the button to startPressed, and layoutSubviews refreshes the shadow
 * path.
 */
#include "scenes/vision/list/VisionTestCollectionViewCell.h"

#include "kit/ApplyShadow.h"
#include "kit/ApplyStyle.h"
#include "kit/ButtonSizes.h"
#include "kit/ButtonStyle.h"
#include "kit/MakeButton.h"
#include "kit/SizeConstraints.h"
#include "kit/UpdateShadowPath.h"
#include "resources/AppFont.h"
#include "resources/Asset.h"
#include "ui/layout/LayoutAnchors.h"
#include "ui/layout/LayoutConstraint.h"

namespace vistrel {

// Passes the Start button's press on to the feedback the card was last given.
class VisionTestCollectionViewCell::StartFeedback final : public Feedback {
public:
    // Does nothing until a target has been set.
    void press() override {
        if (target) target->press();
    }
    void popupTransition(bool presenting) override {
        if (target) target->popupTransition(presenting);
    }

    // May be null. It is replaced on every setPressFeedback call.
    std::shared_ptr<Feedback> target;
};

// startButton_'s initializer reads startFeedback_, so it depends on startFeedback_ being declared
// before startButton_ in the class.
VisionTestCollectionViewCell::VisionTestCollectionViewCell(ui::MakeKey)
    : startFeedback_(std::make_shared<StartFeedback>()),
      titleLabel_(std::make_shared<ui::Label>()),
      startButton_(makeButton(startFeedback_, std::nullopt, ui::Color::white(),
                              appFont(18, ui::FontWeight::medium), {})),
      artworkView_(std::make_shared<ui::ImageView>()),
      accessoryView_(std::make_shared<ui::ImageView>()) {
    titleLabel_->setFont(appFont(16, ui::FontWeight::bold));
    titleLabel_->setTextColor(Asset::ash().color());
    titleLabel_->setTextAlignment(ui::TextAlignment::center);
    titleLabel_->setAdjustsFontSizeToFitWidth(true);
    titleLabel_->setNumberOfLines(2);
    artworkView_->setContentMode(ui::ContentMode::scaleAspectFit);
    // Styles the button with the default startColor_ until setStartColor is called.
    styleStartButton();

    auto& content = *contentView();
    content.setBackgroundColor(ui::Color::white());
    content.layer().setCornerRadius(cornerRadius);
    // A faint black shadow at 2.5% alpha. layoutSubviews keeps its path in step with the card's
    // size.
    applyShadow(content, ui::Color::black().withAlpha(0.025), 10, 5);

    auto card = ui::anchors(content);
    content.addSubview(titleLabel_);
    auto title = ui::anchors(*titleLabel_);
    // The title is 60% of the card's width, 40 points tall and 10 points below the top.
    ui::LayoutConstraint::activate({
        title.centerX().constraintEqualTo(card.centerX()),
        title.top().constraintEqualTo(card.top(), 10),
        title.width().constraintEqualTo(card.width(), ui::Multiplier{0.6}),
        title.height().constraintEqualToConstant(40),
    });

    content.addSubview(startButton_);
    auto start = ui::anchors(*startButton_);
    // The button takes the small button size and sits 20 points above the card's bottom.
    auto startLayout = sizeConstraints(*startButton_, smallButton);
    startLayout.push_back(start.centerX().constraintEqualTo(card.centerX()));
    startLayout.push_back(start.bottom().constraintEqualTo(card.bottom(), -20));
    ui::LayoutConstraint::activate(startLayout);

    content.addSubview(artworkView_);
    auto art = ui::anchors(*artworkView_);
    // The artwork fills the space between the title and the button with 8 points of gap on each
    // side, and is 10 points in from each edge.
    ui::LayoutConstraint::activate({
        art.width().constraintEqualTo(card.width(), -20),
        art.centerX().constraintEqualTo(card.centerX()),
        art.top().constraintEqualTo(title.bottom(), 8),
        art.bottom().constraintEqualTo(start.top(), -8),
    });

    content.addSubview(accessoryView_);
    auto accessory = ui::anchors(*accessoryView_);
    // Only the position is fixed, 10 points in from the top and right, so the icon's size follows
    // its image.
    ui::LayoutConstraint::activate({
        accessory.right().constraintEqualTo(card.right(), -10),
        accessory.top().constraintEqualTo(card.top(), 10),
    });
}

void VisionTestCollectionViewCell::didConstruct() {
    CombineCollectionViewCell::didConstruct();
    // Runs after the base didConstruct and uses the cell's own shared pointer as the target.
    startButton_->addTarget(std::static_pointer_cast<VisionTestCollectionViewCell>(shared()),
                            &VisionTestCollectionViewCell::startPressed, ui::ControlEvents::touchUpInside);
}

void VisionTestCollectionViewCell::setAccessoryIcon(ui::Image icon) {
    accessoryIcon_ = std::move(icon);
    accessoryView_->setImage(accessoryIcon_);
}

void VisionTestCollectionViewCell::setArtwork(ui::Image artwork) {
    artwork_ = std::move(artwork);
    artworkView_->setImage(artwork_);
}

void VisionTestCollectionViewCell::setTitle(std::string title) {
    title_ = std::move(title);
    titleLabel_->setText(title_);
}

void VisionTestCollectionViewCell::setStartColor(ui::Color color) {
    startColor_ = color;
    styleStartButton();
}

void VisionTestCollectionViewCell::styleStartButton() {
    // Because the title is set on every restyle, each color change reapplies it.
    startButton_->setTitle("Start", ui::ControlState::normal);
    applyStyle(*startButton_, ButtonStyle{startColor_, ui::Color::white(), startColor_, 10, 0,
                                          appFont(14, ui::FontWeight::medium), 1});
}

void VisionTestCollectionViewCell::setPressFeedback(std::shared_ptr<Feedback> feedback) {
    // The button keeps the same StartFeedback. Only the target it forwards to changes.
    startFeedback_->target = std::move(feedback);
}

void VisionTestCollectionViewCell::startPressed() {
    // Does nothing when no tap handler is set.
    if (onTap_) onTap_();
}

void VisionTestCollectionViewCell::layoutSubviews() {
    CombineCollectionViewCell::layoutSubviews();
    // Runs after the base layout, so the shadow path follows the card's new bounds.
    updateShadowPath(*contentView());
}

}  // namespace vistrel
