/*
 * A white top bar for a vision test, with a close button on the right, two eye icons at the centre
 * showing which eye is closed, and a 5-point progress track along the bottom. updateLayout draws
 * the fill and the icons from progress_ and closedEye_, and runs from setup and on every layout
 * pass. Close sends navigationBarDidTapClose to the weakly held delegate, and a tap in the eye
 * strip sends navigationBarDidTapEyes.
 */
#include "scenes/vision/exam/bars/VisionTestNavigationBar.h"

#include "kit/AddAction.h"
#include "resources/Asset.h"
#include "ui/layout/LayoutAnchors.h"
#include "ui/layout/LayoutConstraint.h"
#include "ui/layout/LayoutGuide.h"

namespace vistrel {

VisionTestNavigationBar::VisionTestNavigationBar(ui::MakeKey key, std::shared_ptr<Feedback> feedback,
                                                 const ui::Rect& frame)
    : BaseView(key, frame),
      feedback_(std::move(feedback)),
      leftEyeView_(std::make_shared<ui::ImageView>()),
      rightEyeView_(std::make_shared<ui::ImageView>()),
      progressView_(std::make_shared<ui::View>()),
      progressContainer_(std::make_shared<ui::View>()),
      closeButton_(std::make_shared<fundrel_ui::ExtendedButton>()) {}

void VisionTestNavigationBar::setup() {
    auto self = sharedAs<VisionTestNavigationBar>();
    eyeOpenedImage_ = Asset::eyeOpenedIcon().image();
    eyeClosedImage_ = Asset::eyeClosedIcon().image();

    const auto closeIcon = Asset::closeIcon().image();
    closeButton_->setImage(closeIcon, ui::ControlState::normal);
    closeButton_->setImage(closeIcon, ui::ControlState::highlighted);
    closeButton_->setTintColor(Asset::ash().color());
    closeButton_->sizeToFit();
    // The touch area reaches 15 points beyond the icon on every side.
    closeButton_->setTapAreaInsets({-15, -15, -15, -15});
    // Feedback plays on touch-down, while closePressed fires on touchUpInside. Dragging off the
    // button therefore cancels the close but not the feedback.
    closeFeedback_ = addAction(*closeButton_, ui::ControlEvents::touchDown, [feedback = feedback_] {
        if (feedback) feedback->press();
    });
    closeButton_->addTarget(self, &VisionTestNavigationBar::closePressed, ui::ControlEvents::touchUpInside);

    setBackgroundColor(ui::Color::white());
    auto bar = ui::anchors(*this);
    auto safe = ui::anchors(ui::safeAreaLayoutGuide(*this));

    addSubview(closeButton_);
    auto close = ui::anchors(*closeButton_);
    ui::LayoutConstraint::activate({
        close.right().constraintEqualTo(bar.right(), -15),
        close.centerY().constraintEqualTo(safe.centerY()),
    });

    progressContainer_->setBackgroundColor(Asset::silver().color());
    addSubview(progressContainer_);
    auto track = ui::anchors(*progressContainer_);
    ui::LayoutConstraint::activate({
        track.width().constraintEqualTo(bar.width()),
        track.bottom().constraintEqualTo(bar.bottom()),
        track.centerX().constraintEqualTo(bar.centerX()),
        track.height().constraintEqualToConstant(5),
    });
    progressView_->setBackgroundColor(Asset::grass().color());
    // progressView_ has no constraints. updateLayout sets its frame from the track's bounds.
    progressContainer_->addSubview(progressView_);

    leftEyeView_->setTintColor(Asset::ash().color());
    addSubview(leftEyeView_);
    rightEyeView_->setTintColor(Asset::ash().color());
    addSubview(rightEyeView_);
    auto left = ui::anchors(*leftEyeView_), right = ui::anchors(*rightEyeView_);
    ui::LayoutConstraint::activate({
        left.centerY().constraintEqualTo(safe.centerY()),
        left.right().constraintEqualTo(safe.centerX(), -2),
        right.centerY().constraintEqualTo(safe.centerY()),
        right.left().constraintEqualTo(safe.centerX(), 2),
    });

    auto tap = std::make_shared<ui::TapGestureRecognizer>();
    tap->addTarget(self, &VisionTestNavigationBar::onTap);
    // The tap recognizer covers the whole bar, and onTap narrows it to the eye strip.
    addGestureRecognizer(tap);

    updateLayout();
}

void VisionTestNavigationBar::layoutSubviews() {
    BaseView::layoutSubviews();
    updateLayout();
}

void VisionTestNavigationBar::updateLayout() {
    const auto track = progressContainer_->bounds();
    // A progress of 0.25 on a 320-wide track gives an 80-point fill starting from the left.
    progressView_->setFrame({track.x(), track.y(), progress_.value * track.width(), track.height()});

    auto show = [this](ui::ImageView& view, bool closed) {
        const auto& image = closed ? eyeClosedImage_ : eyeOpenedImage_;
        // Images are compared first, so an unchanged icon is not set again on every layout pass.
        if (!(view.image() == image)) view.setImage(image);
    };
    show(*leftEyeView_, closedEye_ == Eye::left);
    // Only the eye that matches closedEye_ shows closed. A closedEye_ that is neither left nor
    // right shows both eyes open.
    show(*rightEyeView_, closedEye_ == Eye::right);
}

void VisionTestNavigationBar::closePressed() {
    if (auto delegate = delegate_.lock()) delegate->navigationBarDidTapClose(*this);
}

void VisionTestNavigationBar::onTap(ui::TapGestureRecognizer& recognizer) {
    // Only a completed tap counts.
    if (recognizer.state() != ui::GestureRecognizer::State::ended) return;
    const auto location = recognizer.location(this);
    const auto area = bounds();
    // The strip is eyesStripWidth wide, spans the full height, and is centred on the bar's bounds
    // rather than the safe area. On a 375-wide bar with a width of 100, it runs from x 137.5 to
    // 237.5.
    const ui::Rect strip{area.midX() - eyesStripWidth / 2, area.y(), eyesStripWidth, area.height()};
    if (!strip.contains(location)) return;
    if (auto delegate = delegate_.lock()) delegate->navigationBarDidTapEyes(*this);
}

}  // namespace vistrel
