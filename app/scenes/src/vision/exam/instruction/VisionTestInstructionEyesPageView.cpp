/*
 * The cover-an-eye page sets two eye pictures 10 points apart about the centre, 65 points above
 * the bottom, with the matching message above them. When an eye is to be covered, a hand is placed
 * over that eye and bounced. The bounce starts in setup if the page is already in a window, and
 * otherwise in didMoveToWindow when it joins one.
 */
#include "VisionTestInstructionEyesPageView.h"

#include <limits>

#include "kit/Bounce.h"
#include "scenes/vision/exam/instruction/VisionTestInstruction.h"
#include "ui/layout/LayoutAnchors.h"
#include "ui/layout/LayoutConstraint.h"

namespace vistrel {

VisionTestInstructionEyesPageView::VisionTestInstructionEyesPageView(
    ui::MakeKey key, std::shared_ptr<ui::ImageView> handView, std::shared_ptr<ui::ImageView> leftEyeView,
    std::shared_ptr<ui::ImageView> rightEyeView, std::optional<Eye> closedEye)
    : VisionTestInstructionPageView(key),
      handView_(std::move(handView)),
      leftEyeView_(std::move(leftEyeView)),
      rightEyeView_(std::move(rightEyeView)),
      closedEye_(closedEye) {}

void VisionTestInstructionEyesPageView::setup() {
    VisionTestInstructionPageView::setup();
    setMessage(VisionTestInstruction::close(closedEye_).text());

    auto page = ui::anchors(*this);
    addSubview(leftEyeView_);
    addSubview(rightEyeView_);
    auto left = ui::anchors(*leftEyeView_), right = ui::anchors(*rightEyeView_);
    ui::LayoutConstraint::activate({
        left.bottom().constraintEqualTo(page.bottom(), -65),
        left.right().constraintEqualTo(page.centerX(), -5),
        right.bottom().constraintEqualTo(left.bottom()),
        right.left().constraintEqualTo(page.centerX(), 5),
    });

    // With no eye to cover, the hand is never added, and didMoveToWindow never bounces it.
    if (!closedEye_) return;
    addSubview(handView_);
    auto hand = ui::anchors(*handView_);
    // Right places the hand over the right eye view; otherwise it goes over the left one.
    auto covered = ui::anchors(*closedEye_ == Eye::right ? *rightEyeView_ : *leftEyeView_);
    ui::LayoutConstraint::activate({
        hand.top().constraintEqualTo(left.top(), 15),
        hand.centerX().constraintEqualTo(covered.centerX()),
    });
    // Setup may run after the page has joined a window, when didMoveToWindow has already passed.
    if (window()) startBounce();
}

void VisionTestInstructionEyesPageView::didMoveToWindow() {
    VisionTestInstructionPageView::didMoveToWindow();
    if (window() && closedEye_) startBounce();
}

void VisionTestInstructionEyesPageView::startBounce() {
    bounce(handView_->layer(), bounceOffset, bounceDuration, std::numeric_limits<int>::max());
}

}  // namespace vistrel
