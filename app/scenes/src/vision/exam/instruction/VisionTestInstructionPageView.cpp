/*
 * The base for instruction pages is a message label at the top: centred, two lines, shrinking to
 * fit, 50 points high and 60 narrower than the page. Subclasses call setup first and then add
 * their own views below it. An empty message and no message are treated as the same.
 */
#include "scenes/vision/exam/instruction/VisionTestInstructionPageView.h"

#include "resources/AppFont.h"
#include "resources/Asset.h"
#include "ui/layout/LayoutAnchors.h"
#include "ui/layout/LayoutConstraint.h"

namespace vistrel {

VisionTestInstructionPageView::VisionTestInstructionPageView(ui::MakeKey key)
    : BaseView(key), messageLabel_(std::make_shared<ui::Label>()) {
    messageLabel_->setTextColor(Asset::ash().color());
    messageLabel_->setTextAlignment(ui::TextAlignment::center);
    messageLabel_->setBaselineAdjustment(ui::BaselineAdjustment::alignCenters);
    messageLabel_->setNumberOfLines(2);
    messageLabel_->setAdjustsFontSizeToFitWidth(true);
    messageLabel_->setFont(appFont(22, ui::FontWeight::medium));
}

std::optional<std::string> VisionTestInstructionPageView::message() const {
    const auto& text = messageLabel_->text();
    // Both setMessage(nullopt) and setMessage("") store an empty text, and either one reads back
    // here as nullopt.
    if (text.empty()) return std::nullopt;
    return text;
}

void VisionTestInstructionPageView::setMessage(std::optional<std::string> message) {
    messageLabel_->setText(std::move(message).value_or(""));
}

// Subclasses run this before their own layout, since their views sit relative to the page and
// under the label.
void VisionTestInstructionPageView::setup() {
    addSubview(messageLabel_);
    auto label = ui::anchors(*messageLabel_), page = ui::anchors(*this);
    ui::LayoutConstraint::activate({
        label.height().constraintEqualToConstant(50),
        label.top().constraintEqualTo(page.top()),
        label.centerX().constraintEqualTo(page.centerX()),
        label.width().constraintEqualTo(page.width(), -60),
    });
}

}  // namespace vistrel
