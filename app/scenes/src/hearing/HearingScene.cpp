/*
 * Builds the Hearing tab's screen: a bold title pinned near the top, a "Coming Soon!" heading just
 * above the middle of the safe area, and a faded message under it that wraps and is centered. The
 * constructor makes and styles the labels. viewDidLoad only adds them and places them.
 */
#include "scenes/hearing/HearingScene.h"

#include <string>

#include "kit/PinTitle.h"
#include "resources/AppFont.h"
#include "resources/Asset.h"
#include "ui/layout/LayoutAnchors.h"
#include "ui/layout/LayoutConstraint.h"
#include "ui/layout/LayoutGuide.h"

namespace vistrel {

namespace {

// Gives a label in the app font with the given size, weight and color. The caller adds it and
// places it.
std::shared_ptr<ui::Label> makeLabel(std::string text, double size, ui::FontWeight weight, ui::Color color) {
    auto label = std::make_shared<ui::Label>(std::move(text));
    label->setFont(appFont(size, weight));
    label->setTextColor(color);
    return label;
}

}  // namespace

HearingScene::HearingScene(ui::MakeKey key)
    : BaseViewController(key),
      comingLabel_(makeLabel("Coming Soon!", 24, ui::FontWeight::bold, Asset::ash().color())),
      messageLabel_(makeLabel("We\u2019re working on it. Please stay in touch!", 18, ui::FontWeight::light,
                              Asset::ash().color().withAlpha(0.5))),
      titleLabel_(makeLabel("Hearing", 24, ui::FontWeight::bold, Asset::ash().color())) {
    // Zero lines lets the message wrap over as many lines as its 70% screen width needs.
    messageLabel_->setNumberOfLines(0);
    messageLabel_->setTextAlignment(ui::TextAlignment::center);
}

void HearingScene::viewDidLoad() {
    BaseViewController::viewDidLoad();
    auto& root = *view();
    auto screen = ui::anchors(root);
    auto safe = ui::anchors(ui::safeAreaLayoutGuide(root));

    pinTitle(root, titleLabel_, 60);

    root.addSubview(comingLabel_);
    auto coming = ui::anchors(*comingLabel_);
    // The heading sits 20 points above the vertical middle of the safe area and is 40 points tall.
    ui::LayoutConstraint::activate({
        coming.centerX().constraintEqualTo(screen.centerX()),
        coming.centerY().constraintEqualTo(safe.centerY(), -20),
        coming.height().constraintEqualToConstant(40),
    });

    root.addSubview(messageLabel_);
    auto message = ui::anchors(*messageLabel_);
    // The message hangs 5 points under the heading. It has no height constraint, so its wrapped
    // text sets its height.
    ui::LayoutConstraint::activate({
        message.top().constraintEqualTo(coming.bottom(), 5),
        message.width().constraintEqualTo(screen.width(), ui::Multiplier{0.7}),
        message.centerX().constraintEqualTo(screen.centerX()),
    });
}

}  // namespace vistrel
