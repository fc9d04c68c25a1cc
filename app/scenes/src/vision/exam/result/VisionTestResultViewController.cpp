/*
 * Builds the results screen: a title, two eye views side by side, a consultation message, a
 * disclaimer and a Done button near the bottom of the safe area. The constructor creates and
 * styles every view, and viewDidLoad adds them to the root view and constrains them. The layout
 * works upward from the Done button: the disclaimer hangs above the button, and the message fills
 * whatever height is left between the eye row and the disclaimer. Tapping Done calls finish, which
 * runs the onDone callback given at construction.
 */
#include "scenes/vision/exam/result/VisionTestResultViewController.h"

#include "kit/ApplyStyle.h"
#include "kit/ButtonSizes.h"
#include "kit/ButtonStyle.h"
#include "kit/MakeButton.h"
#include "kit/SizeConstraints.h"
#include "resources/AppFont.h"
#include "resources/Asset.h"
#include "resources/LocalizedStrings.h"
#include "ui/controls/StackView.h"
#include "ui/layout/LayoutAnchors.h"
#include "ui/layout/LayoutConstraint.h"
#include "ui/layout/LayoutGuide.h"
#include "ui/views/Make.h"

namespace vistrel {

namespace {

// Gives every label on this screen the same look: the app font at the requested size and weight,
// in the ash text color.
std::shared_ptr<ui::Label> makeLabel(const std::string& text, double size, ui::FontWeight weight) {
    auto label = std::make_shared<ui::Label>(text);
    label->setFont(appFont(size, weight));
    label->setTextColor(Asset::ash().color());
    return label;
}

}  // namespace

// The feedback object is used only by the Done button. Both eye views are created empty here.
VisionTestResultViewController::VisionTestResultViewController(ui::MakeKey key,
                                                               std::shared_ptr<Feedback> feedback,
                                                               std::function<void()> onDone)
    : BaseViewController(key),
      onDone_(std::move(onDone)),
      messageLabel_(makeLabel(LocalizedStrings::testFurtherConsultation(), 17, ui::FontWeight::regular)),
      disclaimerLabel_(makeLabel(LocalizedStrings::testDisclaimer(), 15, ui::FontWeight::bold)),
      titleLabel_(makeLabel("Results", 24, ui::FontWeight::bold)),
      doneButton_(makeButton(std::move(feedback), std::nullopt, ui::Color::white(),
                             appFont(18, ui::FontWeight::medium), {})),
      leftEyeView_(ui::make<VisionTestResultEyeView>()),
      rightEyeView_(ui::make<VisionTestResultEyeView>()) {
    messageLabel_->setTextAlignment(ui::TextAlignment::center);
    // Unlike the disclaimer, which is capped at 4 lines, the message gets no fixed line count.
    messageLabel_->setNumberOfLines(0);
    disclaimerLabel_->setTextAlignment(ui::TextAlignment::center);
    disclaimerLabel_->setNumberOfLines(4);

    doneButton_->setTitle(LocalizedStrings::done(), ui::ControlState::normal);
    // Images are cleared for both the normal and highlighted states, so the button shows only its
    // title.
    doneButton_->setImage({}, ui::ControlState::normal);
    doneButton_->setImage({}, ui::ControlState::highlighted);
    const auto sky = Asset::sky().color();
    applyStyle(*doneButton_,
               ButtonStyle{sky, ui::Color::white(), sky, 20, 0, appFont(17, ui::FontWeight::bold), 1});
}

void VisionTestResultViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    auto& root = *view();
    root.setBackgroundColor(ui::Color::white());
    auto screen = ui::anchors(root);
    auto safe = ui::anchors(ui::safeAreaLayoutGuide(root));

    // Registers finish for touch-up-inside, using the controller's own shared pointer as the
    // target.
    doneButton_->addTarget(std::static_pointer_cast<VisionTestResultViewController>(shared()),
                           &VisionTestResultViewController::finish, ui::ControlEvents::touchUpInside);
    root.addSubview(doneButton_);
    auto done = ui::anchors(*doneButton_);
    auto doneSize = sizeConstraints(*doneButton_, largeButton);
    ui::LayoutConstraint::activate(doneSize);
    // Done is centered horizontally and sits 40 points above the bottom of the safe area.
    ui::LayoutConstraint::activate({
        done.centerX().constraintEqualTo(screen.centerX()),
        done.bottom().constraintEqualTo(safe.bottom(), -40),
    });

    auto eyes = ui::make<ui::StackView>(std::vector<std::shared_ptr<ui::View>>{leftEyeView_, rightEyeView_});
    eyes->setAxis(ui::Axis::horizontal);
    eyes->setSpacing(20);
    root.addSubview(eyes);
    auto row = ui::anchors(*eyes);
    // The eye row's bottom sits 60 points above the vertical center of the safe area, which keeps
    // the eyes in the upper half.
    ui::LayoutConstraint::activate({
        row.centerX().constraintEqualTo(screen.centerX()),
        row.bottom().constraintEqualTo(safe.centerY(), -60),
    });

    root.addSubview(titleLabel_);
    auto title = ui::anchors(*titleLabel_);
    ui::LayoutConstraint::activate({
        title.top().constraintEqualTo(safe.top()),
        title.centerX().constraintEqualTo(screen.centerX()),
        title.height().constraintEqualToConstant(60),
    });

    root.addSubview(disclaimerLabel_);
    auto disclaimer = ui::anchors(*disclaimerLabel_);
    // The disclaimer is a fixed 80 points tall and 80 points narrower than the screen, 40 on each
    // side. It sits 35 points above the Done button.
    ui::LayoutConstraint::activate({
        disclaimer.height().constraintEqualToConstant(80),
        disclaimer.width().constraintEqualTo(screen.width(), -80),
        disclaimer.centerX().constraintEqualTo(screen.centerX()),
        disclaimer.bottom().constraintEqualTo(done.top(), -35),
    });

    root.addSubview(messageLabel_);
    auto message = ui::anchors(*messageLabel_);
    // The message has no height of its own. Its top is tied to the eye row and its bottom to the
    // disclaimer, so it takes the gap between them, 30 points in from each side.
    ui::LayoutConstraint::activate({
        message.width().constraintEqualTo(screen.width(), -60),
        message.centerX().constraintEqualTo(screen.centerX()),
        message.bottom().constraintEqualTo(disclaimer.top()),
        message.top().constraintEqualTo(row.bottom()),
    });
}

// Does nothing when no callback was given.
void VisionTestResultViewController::finish() {
    if (onDone_) onDone_();
}

}  // namespace vistrel
