/*
 * One eye's result shows an 80-point eye picture at the top centre, with a value label 30 points
 * high and as wide as the picture at the bottom. An empty value and no value read back the same.
 */
#include "scenes/vision/exam/result/VisionTestResultEyeView.h"

#include "resources/AppFont.h"
#include "resources/Asset.h"
#include "resources/ImageAsset.h"
#include "ui/layout/LayoutAnchors.h"
#include "ui/layout/LayoutConstraint.h"

namespace vistrel {

VisionTestResultEyeView::VisionTestResultEyeView(ui::MakeKey key)
    : BaseView(key),
      valueLabel_(std::make_shared<ui::Label>()),
      // A template picture, drawn in the eye view's tint: the grade colour.
      eyeView_(std::make_shared<ui::ImageView>(ImageAsset{"result-test-result-eye"}.image())) {
    valueLabel_->setFont(appFont(24, ui::FontWeight::medium));
    valueLabel_->setTextColor(Asset::ash().color());
    valueLabel_->setTextAlignment(ui::TextAlignment::center);
    valueLabel_->setAdjustsFontSizeToFitWidth(true);
}

std::optional<std::string> VisionTestResultEyeView::value() const {
    const auto& text = valueLabel_->text();
    // Both setValue(nullopt) and setValue("") store an empty text, and either one reads back here
    // as nullopt.
    if (text.empty()) return std::nullopt;
    return text;
}

void VisionTestResultEyeView::setValue(std::optional<std::string> value) {
    valueLabel_->setText(std::move(value).value_or(""));
}

void VisionTestResultEyeView::setup() {
    auto self = ui::anchors(*this);
    addSubview(eyeView_);
    auto eye = ui::anchors(*eyeView_);
    addSubview(valueLabel_);
    auto label = ui::anchors(*valueLabel_);
    // The picture is pinned to the top and the label to the bottom, so the view needs at least 80
    // + 30 = 110 points of height for them not to overlap.
    ui::LayoutConstraint::activate({
        eye.width().constraintEqualToConstant(80),
        eye.height().constraintEqualToConstant(80),
        eye.top().constraintEqualTo(self.top()),
        eye.centerX().constraintEqualTo(self.centerX()),
        label.width().constraintEqualTo(eye.width()),
        label.bottom().constraintEqualTo(self.bottom()),
        label.centerX().constraintEqualTo(self.centerX()),
        label.height().constraintEqualToConstant(30),
    });
}

}  // namespace vistrel
