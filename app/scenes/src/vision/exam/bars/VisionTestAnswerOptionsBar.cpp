/*
 * A bottom bar that asks the question above a row of equal-width answer cards, with an optional
 * Nothing card below the row. reloadOptions rebuilds the row from options_. Every card tap,
 * Nothing included, goes through onTap to the delegate with the card's value and the card itself.
 */
#include "scenes/vision/exam/bars/VisionTestAnswerOptionsBar.h"

#include "kit/RemoveAllArrangedSubviews.h"
#include "resources/AppFont.h"
#include "resources/Asset.h"
#include "ui/layout/LayoutAnchors.h"
#include "ui/layout/LayoutConstraint.h"
#include "ui/views/Make.h"

namespace vistrel {

VisionTestAnswerOptionsBar::VisionTestAnswerOptionsBar(ui::MakeKey key, std::shared_ptr<Feedback> feedback,
                                                       bool hasNothingOption)
    : BaseView(key),
      feedback_(std::move(feedback)),
      questionLabel_(std::make_shared<ui::Label>("What do you see?")),
      optionsStackView_(ui::make<ui::StackView>()),
      nothingButton_(
          ui::make<VisionTestOptionButton>(feedback_, "", "Nothing", appFont(20, ui::FontWeight::medium))),
      hasNothingOption_(hasNothingOption) {
    questionLabel_->setFont(appFont(24, ui::FontWeight::medium));
    questionLabel_->setTextColor(Asset::ash().color());
    questionLabel_->setAdjustsFontSizeToFitWidth(true);
    questionLabel_->setTextAlignment(ui::TextAlignment::center);

    optionsStackView_->setAxis(ui::Axis::horizontal);
    // fillEqually splits rowWidth evenly among however many options there are.
    optionsStackView_->setDistribution(ui::StackView::Distribution::fillEqually);
    optionsStackView_->setAlignment(ui::StackView::Alignment::fill);
    optionsStackView_->setSpacing(spacing);
}

std::optional<std::string> VisionTestAnswerOptionsBar::question() const {
    const auto& text = questionLabel_->text();
    // An empty label reads as no question, and setting none writes an empty text.
    if (text.empty()) return std::nullopt;
    return text;
}

void VisionTestAnswerOptionsBar::setQuestion(std::optional<std::string> question) {
    questionLabel_->setText(std::move(question).value_or(""));
}

void VisionTestAnswerOptionsBar::setup() {
    auto bar = ui::anchors(*this);
    if (hasNothingOption_) {
        // The Nothing card's tap handle is held apart from cardTaps_, so reloading the options
        // leaves it in place.
        nothingTap_ = addTapAction(*nothingButton_);
        addSubview(nothingButton_);
        auto nothing = ui::anchors(*nothingButton_);
        ui::LayoutConstraint::activate({
            nothing.width().constraintEqualToConstant(rowWidth),
            nothing.height().constraintEqualToConstant(rowHeight),
            nothing.bottom().constraintEqualTo(bar.bottom(), -30),
            nothing.centerX().constraintEqualTo(bar.centerX()),
        });
    }

    addSubview(optionsStackView_);
    auto row = ui::anchors(*optionsStackView_);
    ui::LayoutConstraint::activate({
        row.width().constraintEqualToConstant(rowWidth),
        row.height().constraintEqualToConstant(rowHeight),
        row.bottom().constraintEqualTo(bar.bottom(), hasNothingOption_ ? -100 : -30),
        row.centerX().constraintEqualTo(bar.centerX()),
    });

    addSubview(questionLabel_);
    auto label = ui::anchors(*questionLabel_);
    ui::LayoutConstraint::activate({
        label.top().constraintGreaterThanOrEqualTo(bar.top()),
        label.bottom().constraintEqualTo(row.top(), -20),
        label.width().constraintEqualTo(bar.width(), -50),
        label.centerX().constraintEqualTo(bar.centerX()),
    });
}

void VisionTestAnswerOptionsBar::reloadOptions() {
    // An answer may have coloured it.
    nothingButton_->cardView()->setBackgroundColor(Asset::sky().color());

    // All new cards and their tap handles are built before the old row is removed. cardTaps_ is
    // then replaced in one step, which replaces the previous cards' handles.
    std::vector<std::shared_ptr<VisionTestOptionButton>> cards;
    cards.reserve(options_.size());
    reactive::CancellableSet taps;
    for (const auto& option : options_) {
        auto card =
            ui::make<VisionTestOptionButton>(feedback_, option, option, appFont(28, ui::FontWeight::regular));
        addTapAction(*card).store(taps);
        cards.push_back(std::move(card));
    }
    cardTaps_ = std::move(taps);

    removeAllArrangedSubviews(*optionsStackView_);
    for (auto& card : cards) optionsStackView_->addArrangedSubview(std::move(card));
}

reactive::AnyCancellable VisionTestAnswerOptionsBar::addTapAction(VisionTestOptionButton& card) {
    // The action holds the bar weakly, so a tap on a card that outlives the bar does nothing and
    // does not keep the bar alive.
    std::weak_ptr<VisionTestAnswerOptionsBar> weak = sharedAs<VisionTestAnswerOptionsBar>();
    return card.addAction(ui::ControlEvents::touchUpInside, [weak](ui::Control& sender, const ui::Event*) {
        // The cast holds because addTapAction only ever attaches this action to a
        // VisionTestOptionButton.
        if (auto bar = weak.lock()) bar->onTap(static_cast<VisionTestOptionButton&>(sender));
    });
}

void VisionTestAnswerOptionsBar::onTap(VisionTestOptionButton& sender) {
    auto delegate = delegate_.lock();
    // Taps are dropped while there is no delegate.
    if (!delegate) return;
    delegate->answerOptionsBar(*this, sender.value(), sender.sharedAs<VisionTestOptionButton>());
}

}  // namespace vistrel
