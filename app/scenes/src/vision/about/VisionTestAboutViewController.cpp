/*
 * Builds the modal screen that describes one vision test. From top to bottom it shows a title with
 * a close button, a slider that compares normal and impaired sight, the scrollable description
 * between faded edges, and a Start button. The constructor builds the buttons and fades, and
 * makeViews builds the slider and labels. viewDidLoad runs makeViews, then layout, then wires
 * Close to cancel and Start to start. Those two only forward the screen, and for start its test,
 * to the delegate.
 */
#include "scenes/vision/about/VisionTestAboutViewController.h"

#include "kit/AddAction.h"
#include "kit/ApplyStyle.h"
#include "kit/ButtonSizes.h"
#include "kit/ButtonStyle.h"
#include "kit/MakeButton.h"
#include "kit/PinTitle.h"
#include "kit/SizeConstraints.h"
#include "resources/AppFont.h"
#include "resources/Asset.h"
#include "resources/VisionTestImages.h"
#include "scenes/vision/about/VisionTestAboutText.h"
#include "scenes/vision/list/VisionTestTitle.h"
#include "ui/layout/LayoutAnchors.h"
#include "ui/layout/LayoutConstraint.h"
#include "ui/layout/LayoutGuide.h"
#include "ui/views/Make.h"

namespace vistrel {

namespace {

// Applied as negative insets, so the close button takes touches up to 15 points beyond its icon on
// every side.
constexpr double closeTapAreaOutset = 15;
constexpr double closeRightMargin = 15;
// sliderTop, descriptionTop, descriptionGapAboveStart and startBottom stack the page from top to
// bottom: title, 25, slider, 25, description, 20, Start, 30, safe-area bottom.
constexpr double sliderTop = 25;
constexpr double startBottom = 30;
constexpr double descriptionGapAboveStart = 20;
constexpr double descriptionTop = 25;
constexpr double labelTopInContent = 5;
// Room under the last line, so that it can be scrolled clear of the bottom fade.
constexpr double labelBottomInContent = 40;

// A vertical gradient of the silver background colour, going from fromAlpha at the top to toAlpha
// at the bottom. makeFade(1, 0) hides text under solid silver at the top edge and lets it show
// below. makeFade(0, 1) does the reverse at the bottom edge.
std::shared_ptr<GradientView> makeFade(double fromAlpha, double toAlpha) {
    auto fade = std::make_shared<GradientView>();
    const ui::Color silver = Asset::silver().color();
    fade->setStops({{silver.withAlpha(fromAlpha), 0.0}, {silver.withAlpha(toAlpha), 1.0}});
    // Both points sit at x 0.5, so the gradient runs straight down with no horizontal change.
    fade->gradientLayer()->setStartPoint({0.5, 0});
    fade->gradientLayer()->setEndPoint({0.5, 1});
    fade->applyStops();
    return fade;
}

}  // namespace

VisionTestAboutViewController::VisionTestAboutViewController(ui::MakeKey key,
                                                             std::shared_ptr<Feedback> feedback,
                                                             VisionTest test)
    : BaseViewController(key),
      test_(test),
      startButton_(
          makeButton(feedback, std::nullopt, ui::Color::white(), appFont(18, ui::FontWeight::medium), {})),
      bottomGradientView_(makeFade(0, 1)),
      topGradientView_(makeFade(1, 0)),
      descriptionScrollView_(std::make_shared<ui::ScrollView>()),
      closeButton_(std::make_shared<fundrel_ui::ExtendedButton>()) {
    startButton_->setTitle("Start", ui::ControlState::normal);
    // Images are cleared for both the normal and highlighted states, so no state shows an icon
    // beside the title.
    startButton_->setImage({}, ui::ControlState::normal);
    startButton_->setImage({}, ui::ControlState::highlighted);
    const ui::Color grass = Asset::grass().color();
    applyStyle(*startButton_,
               ButtonStyle{grass, ui::Color::white(), grass, 20, 0, appFont(17, ui::FontWeight::bold), 1});

    const ui::Image close = Asset::closeIcon().image();
    closeButton_->setImage(close, ui::ControlState::normal);
    closeButton_->setImage(close, ui::ControlState::highlighted);
    closeButton_->setTapAreaInsets(
        {-closeTapAreaOutset, -closeTapAreaOutset, -closeTapAreaOutset, -closeTapAreaOutset});
    closeButton_->setTintColor(Asset::ash().color());
    closeButton_->sizeToFit();
    // Touch-down only plays the press feedback. The close itself is the touchUpInside target added
    // in viewDidLoad, so releasing outside the button gives feedback but does not close.
    closeFeedback_ = addAction(*closeButton_, ui::ControlEvents::touchDown, [feedback = std::move(feedback)] {
        if (feedback) feedback->press();
    });
}

void VisionTestAboutViewController::makeViews() {
    compareSliderView_ = ui::make<VisionTestCompareSliderView>();
    auto& slider = *compareSliderView_;
    // The slider's pictures and captions are set through its static proxies. The bad caption reads
    // Protanopia for colour blindness and Bad for every other test.
    VisionTestCompareSliderView::normalImage.set(slider, normalImage(test_));
    VisionTestCompareSliderView::badImage.set(slider, badImage(test_));
    VisionTestCompareSliderView::normalTitle.set(slider, "Normal");
    VisionTestCompareSliderView::badTitle.set(slider,
                                              test_ == VisionTest::colorBlindness ? "Protanopia" : "Bad");

    titleLabel_ = std::make_shared<ui::Label>(vistrel::title(test_));
    titleLabel_->setFont(appFont(24, ui::FontWeight::bold));
    titleLabel_->setTextColor(Asset::ash().color());
    titleLabel_->setNumberOfLines(1);

    descriptionLabel_ = std::make_shared<ui::Label>(aboutText(test_));
    descriptionLabel_->setFont(appFont(18, ui::FontWeight::regular));
    descriptionLabel_->setTextAlignment(ui::TextAlignment::left);
    descriptionLabel_->setTextColor(Asset::ash().color());
    // Zero lines lets the description wrap to any length. Its height then sets the scroll view's
    // content size through the frame observer added in layout().
    descriptionLabel_->setNumberOfLines(0);
}

void VisionTestAboutViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    // makeViews must run before layout, which anchors the slider and labels that makeViews
    // creates.
    makeViews();
    layout();
    auto self = std::static_pointer_cast<VisionTestAboutViewController>(shared());
    closeButton_->addTarget(self, &VisionTestAboutViewController::cancel, ui::ControlEvents::touchUpInside);
    startButton_->addTarget(self, &VisionTestAboutViewController::start, ui::ControlEvents::touchUpInside);
}

void VisionTestAboutViewController::layout() {
    auto& root = *view();
    root.setBackgroundColor(Asset::silver().color());
    auto screen = ui::anchors(root);
    auto safe = ui::anchors(ui::safeAreaLayoutGuide(root));

    // pinTitle places the title. The width cap keeps it within the side margin on each side.
    pinTitle(root, titleLabel_, titleHeight);
    auto title = ui::anchors(*titleLabel_);
    ui::LayoutConstraint::activate(
        {title.width().constraintLessThanOrEqualTo(screen.width(), -2 * sideMargin)});

    root.addSubview(closeButton_);
    auto close = ui::anchors(*closeButton_);
    // The close button shares the title's vertical centre and sits 15 points from the right edge.
    // Its size comes from sizeToFit in the constructor.
    ui::LayoutConstraint::activate({
        close.centerY().constraintEqualTo(title.centerY()),
        close.right().constraintEqualTo(screen.right(), -closeRightMargin),
    });

    root.addSubview(compareSliderView_);
    auto slider = ui::anchors(*compareSliderView_);
    ui::LayoutConstraint::activate({
        slider.width().constraintEqualTo(screen.width(), -2 * sideMargin),
        slider.height().constraintEqualTo(slider.width(), ui::Multiplier{sliderAspect}),
        slider.centerX().constraintEqualTo(screen.centerX()),
        slider.top().constraintEqualTo(title.bottom(), sliderTop),
    });

    root.addSubview(startButton_);
    auto start = ui::anchors(*startButton_);
    // Start takes the largeButton size, is centred, and is held 30 points above the safe-area
    // bottom. The description then fills whatever height remains between the slider and Start.
    auto startLayout = sizeConstraints(*startButton_, largeButton);
    startLayout.push_back(start.centerX().constraintEqualTo(screen.centerX()));
    startLayout.push_back(start.bottom().constraintEqualTo(safe.bottom(), -startBottom));
    ui::LayoutConstraint::activate(startLayout);

    auto& scrollView = *descriptionScrollView_;
    scrollView.setShowsVerticalScrollIndicator(false);
    scrollView.setShowsHorizontalScrollIndicator(false);
    // The scroll view bounces vertically even when the text fits, so a short description still
    // moves under a drag.
    scrollView.setAlwaysBounceVertical(true);
    root.addSubview(descriptionScrollView_);
    auto scroll = ui::anchors(scrollView);
    ui::LayoutConstraint::activate({
        scroll.centerX().constraintEqualTo(screen.centerX()),
        scroll.width().constraintEqualTo(screen.width()),
        scroll.bottom().constraintEqualTo(start.top(), -descriptionGapAboveStart),
        scroll.top().constraintEqualTo(slider.bottom(), descriptionTop),
    });

    // The scroll view's own edges stand for its content's: the label sits at the content's top,
    // and the content ends 40 points under the label.
    scrollView.addSubview(descriptionLabel_);
    auto text = ui::anchors(*descriptionLabel_);
    ui::LayoutConstraint::activate({
        text.centerX().constraintEqualTo(screen.centerX()),
        text.width().constraintEqualTo(screen.width(), -2 * sideMargin),
        text.top().constraintEqualTo(scroll.top(), labelTopInContent),
    });
    std::weak_ptr<ui::ScrollView> weakScroll = descriptionScrollView_;
    // Each change to the label's frame resets the content size. The width is the label's right
    // edge plus one side margin, and the height is its bottom plus 40: a label ending at y 300
    // gives content 340 high. The scroll view is held weakly, so the observer does nothing once it
    // is gone.
    contentSizeObservation_ = descriptionLabel_->observeFrame(
        [weakScroll](const ui::Rect& frame) {
            if (auto scroll = weakScroll.lock())
                scroll->setContentSize({frame.maxX() + sideMargin, frame.maxY() + labelBottomInContent});
        },
        true);

    // The fades are added after the scroll view so they draw above the text. The top fade hangs
    // from the scroll view's top edge and the bottom fade from its bottom edge.
    root.addSubview(topGradientView_);
    auto top = ui::anchors(*topGradientView_);
    ui::LayoutConstraint::activate({
        top.height().constraintEqualToConstant(topFadeHeight),
        top.width().constraintEqualTo(screen.width()),
        top.centerX().constraintEqualTo(screen.centerX()),
        top.top().constraintEqualTo(scroll.top()),
    });

    root.addSubview(bottomGradientView_);
    auto bottom = ui::anchors(*bottomGradientView_);
    ui::LayoutConstraint::activate({
        bottom.height().constraintEqualToConstant(bottomFadeHeight),
        bottom.width().constraintEqualTo(screen.width()),
        bottom.centerX().constraintEqualTo(screen.centerX()),
        bottom.bottom().constraintEqualTo(scroll.bottom()),
    });
}

// Both actions are dropped when no delegate is set. Dismissing or presenting is left to the
// delegate.
void VisionTestAboutViewController::cancel() {
    if (auto d = delegate()) d->visionTestAboutDidCancel(*this);
}

void VisionTestAboutViewController::start() {
    if (auto d = delegate()) d->visionTestAbout(*this, test_);
}

}  // namespace vistrel
