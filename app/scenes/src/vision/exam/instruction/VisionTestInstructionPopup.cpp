/*
 * A popup shows one page per instruction, side by side in a paging scroll view, with dots and a
 * button below them. Close instructions get an eyes page and all others a distance page. The
 * button scrolls to the page after the nearest visible one and dismisses the popup on the last
 * page. Scrolling moves the dots. A tap outside dismisses the popup only when it was created
 * closable.
 */
#include "scenes/vision/exam/instruction/VisionTestInstructionPopup.h"

#include <cmath>

#include "VisionTestInstructionDistancePageView.h"
#include "VisionTestInstructionEyesPageView.h"
#include "kit/ApplyStyle.h"
#include "kit/ButtonStyle.h"
#include "kit/MakeButton.h"
#include "kit/SizeConstraints.h"
#include "resources/AppFont.h"
#include "resources/Asset.h"
#include "resources/ImageAsset.h"
#include "resources/LocalizedStrings.h"
#include "ui/controls/StackView.h"
#include "ui/layout/LayoutAnchors.h"
#include "ui/layout/LayoutConstraint.h"
#include "ui/views/Make.h"

namespace vistrel {

namespace {

Popup::ContentSize contentSizeFor(std::size_t instructions) {
    // The card is 320 wide. It is 30 points taller with two or more pages, to fit the dots, which
    // hide for a single page.
    return Popup::ContentSize::custom({320, instructions >= 2 ? 360.0 : 330.0});
}

std::shared_ptr<VisionTestInstructionPageView> makePage(const VisionTestInstruction& instruction) {
    // Separate image views of the same eye picture are used, since one view can appear in only one
    // place.
    if (const auto* close = instruction.asClose()) {
        return ui::make<VisionTestInstructionEyesPageView>(
            std::make_shared<ui::ImageView>(ImageAsset{"vision-intro-hand"}.image()),
            std::make_shared<ui::ImageView>(ImageAsset{"vision-intro-eye"}.image()),
            std::make_shared<ui::ImageView>(ImageAsset{"vision-intro-eye"}.image()), close->eye);
    }
    return ui::make<VisionTestInstructionDistancePageView>();
}

}  // namespace

VisionTestInstructionPopup::VisionTestInstructionPopup(ui::MakeKey key, std::shared_ptr<Feedback> feedback,
                                                       std::vector<VisionTestInstruction> instructions,
                                                       bool closable)
    : Popup(key, contentSizeFor(instructions.size()), std::move(feedback)),
      instructions_(std::move(instructions)),
      closable_(closable),
      scrollView_(std::make_shared<ui::ScrollView>()) {
    pageViews_.reserve(instructions_.size());
    // The pages are made here in instruction order, so they exist before viewDidLoad lays them
    // out.
    for (const auto& instruction : instructions_) pageViews_.push_back(makePage(instruction));
}

const std::shared_ptr<PressableButton>& VisionTestInstructionPopup::nextButton() {
    if (!nextButton_) {
        nextButton_ =
            makeButton(feedback(), std::nullopt, ui::Color::white(), appFont(18, ui::FontWeight::medium), {});
        // Chosen once: a popup of several pages says "next" on its last page too.
        nextButton_->setTitle(instructions_.size() < 2 ? LocalizedStrings::ok() : LocalizedStrings::next(),
                              ui::ControlState::normal);
        nextButton_->setImage({}, ui::ControlState::normal);
        nextButton_->setImage({}, ui::ControlState::highlighted);
        const auto sky = Asset::sky().color();
        applyStyle(*nextButton_,
                   ButtonStyle{sky, ui::Color::white(), sky, 15, 0, appFont(17, ui::FontWeight::bold), 1});
    }
    return nextButton_;
}

const std::shared_ptr<ui::PageControl>& VisionTestInstructionPopup::pageControl() {
    if (!pageControl_) {
        pageControl_ = std::make_shared<ui::PageControl>();
        pageControl_->setNumberOfPages(static_cast<int>(instructions_.size()));
        pageControl_->setCurrentPageIndicatorTintColor(Asset::sky().color());
        pageControl_->setTintColor(Asset::sky().color());
        pageControl_->setHidesForSinglePage(true);
        pageControl_->setDotRadius(5);
        pageControl_->setDotSpacing(14);
    }
    return pageControl_;
}

void VisionTestInstructionPopup::viewDidLoad() {
    Popup::viewDidLoad();
    // The popup is passed as a shared pointer because it is both the button's target and the
    // scroll view's delegate.
    auto self = std::static_pointer_cast<VisionTestInstructionPopup>(shared());
    auto& content = *contentView();
    auto card = ui::anchors(content);

    const auto& button = nextButton();
    button->addTarget(self, &VisionTestInstructionPopup::onNext, ui::ControlEvents::touchUpInside);
    content.addSubview(button);
    auto next = ui::anchors(*button);
    // The button is 200 by 50, with its bottom 30 points above the card's bottom.
    auto buttonLayout = sizeConstraints(*button, {200, 50});
    buttonLayout.push_back(next.bottom().constraintEqualTo(card.bottom(), -30));
    buttonLayout.push_back(next.centerX().constraintEqualTo(card.centerX()));
    ui::LayoutConstraint::activate(buttonLayout);

    scrollView_->setDelegate(self);
    scrollView_->setShowsHorizontalScrollIndicator(false);
    scrollView_->setPagingEnabled(true);
    content.addSubview(scrollView_);
    auto scroll = ui::anchors(*scrollView_);
    // Pages of 200 points in both heights of the card.
    ui::LayoutConstraint::activate({
        scroll.top().constraintEqualTo(card.top(), 30),
        scroll.bottom().constraintEqualTo(card.bottom(), instructions_.size() >= 2 ? -130 : -100),
        scroll.centerX().constraintEqualTo(card.centerX()),
        scroll.width().constraintEqualTo(card.width()),
    });

    auto pages =
        ui::make<ui::StackView>(std::vector<std::shared_ptr<ui::View>>(pageViews_.begin(), pageViews_.end()));
    pages->setAxis(ui::Axis::horizontal);
    pages->setDistribution(ui::StackView::Distribution::fillEqually);
    pages->setAlignment(ui::StackView::Alignment::fill);
    scrollView_->addSubview(pages);
    auto stack = ui::anchors(*pages);
    // Each page one card wide, so that paging moves by one page. The pages start at the content's
    // origin and the scrollable size is theirs.
    ui::LayoutConstraint::activate({
        stack.top().constraintEqualTo(scroll.top()),
        stack.leading().constraintEqualTo(scroll.leading()),
        stack.height().constraintEqualTo(scroll.height()),
        stack.width().constraintEqualTo(card.width(), ui::Multiplier{double(pageViews_.size())}),
    });
    std::weak_ptr<ui::ScrollView> weakScroll = scrollView_;
    // The scroll view's content size is copied from the stack's bounds on each change, and nothing
    // happens once the scroll view is gone.
    contentSizeObservation_ = pages->observeBounds(
        [weakScroll](const ui::Rect& bounds) {
            if (auto scroll = weakScroll.lock()) scroll->setContentSize(bounds.size);
        },
        true);

    const auto& dots = pageControl();
    content.addSubview(dots);
    auto control = ui::anchors(*dots);
    // The dots span 90 to 130 points above the card's bottom. That is between the button, whose
    // top is 80 above, and the pages, which end 130 above when there are two or more.
    ui::LayoutConstraint::activate({
        control.centerX().constraintEqualTo(card.centerX()),
        control.height().constraintEqualToConstant(40),
        control.bottom().constraintEqualTo(card.bottom(), -90),
    });
}

void VisionTestInstructionPopup::onNext() {
    const double width = scrollView_->bounds().width();
    const double offset = scrollView_->contentOffset().x;
    // The page nearest to the visible one: a swipe counts as much as the button.
    const long page = width > 0 ? static_cast<long>(std::floor((offset + width / 2) / width)) : 0;
    // The last page, or any page past it, dismisses. The signed cast matters for zero
    // instructions: size − 1 is −1, so page 0 dismisses instead of wrapping.
    if (page >= static_cast<long>(instructions_.size()) - 1) {
        dismiss(true);
        return;
    }
    // The scroll is animated, and the dots follow it through scrollViewDidScroll.
    scrollView_->setContentOffset({double(page + 1) * width, 0}, true);
}

void VisionTestInstructionPopup::scrollViewDidScroll(ui::ScrollView& scrollView) {
    const double width = scrollView.bounds().width();
    if (width <= 0 || !pageControl_) return;
    // The dots show a fractional page: offset 160 at width 320 gives 0.5. Nothing happens before
    // the page control has been built.
    pageControl_->setProgress(scrollView.contentOffset().x / width);
}

void VisionTestInstructionPopup::didTapOutside() {
    if (closable_) dismiss(true);
}

}  // namespace vistrel
