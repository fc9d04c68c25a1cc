/*
 * The base settings row: a 32-point icon at the left and a title beside it, both in the control's
 * tint, with touch-up-inside taps passed to onTap_. didConstruct runs setup() once, and subclasses
 * extend setup(). titleProxy and iconProxy read and write the title text and the icon image as
 * get/set pairs.
 */
#include "scenes/settings/view/SettingsIconCellControl.h"

#include "resources/AppFont.h"
#include "resources/Asset.h"
#include "ui/layout/LayoutAnchors.h"
#include "ui/layout/LayoutConstraint.h"

namespace vistrel {

const AnyProxy<SettingsIconCellControl, std::optional<std::string>> SettingsIconCellControl::titleProxy{{
    [](const SettingsIconCellControl& control) -> std::optional<std::string> {
        const auto& text = control.titleLabel_->text();
        // An empty label reads as no title, and setting nullopt writes "". Empty and absent
        // therefore read the same: setting "" reads back as nullopt.
        if (text.empty()) return std::nullopt;
        return text;
    },
    [](SettingsIconCellControl& control, std::optional<std::string> title) {
        control.titleLabel_->setText(std::move(title).value_or(""));
    },
}};

// Reads and writes the image on iconView_.
const AnyProxy<SettingsIconCellControl, ui::Image> SettingsIconCellControl::iconProxy =
    AnyProxy<SettingsIconCellControl, ui::Image>::through(&SettingsIconCellControl::iconView_,
                                                          &ui::ImageView::image, &ui::ImageView::setImage);

SettingsIconCellControl::SettingsIconCellControl(ui::MakeKey, const ui::Rect& frame)
    : ui::Control(frame),
      titleLabel_(std::make_shared<ui::Label>()),
      iconView_(std::make_shared<ui::ImageView>()) {
    titleLabel_->setTextAlignment(ui::TextAlignment::left);
    titleLabel_->setBaselineAdjustment(ui::BaselineAdjustment::alignCenters);
    // Long titles shrink to fit between the icon and the right inset.
    titleLabel_->setAdjustsFontSizeToFitWidth(true);
    titleLabel_->setFont(appFont(16, ui::FontWeight::medium));
    iconView_->setContentMode(ui::ContentMode::center);
}

void SettingsIconCellControl::didConstruct() {
    // setUp_ stops setup from running twice if didConstruct is called again.
    if (setUp_) return;
    setUp_ = true;
    setup();
}

void SettingsIconCellControl::setup() {
    setTintColor(Asset::ash().color());

    addSubview(iconView_);
    addSubview(titleLabel_);
    auto self = ui::anchors(*this), icon = ui::anchors(*iconView_), title = ui::anchors(*titleLabel_);
    ui::LayoutConstraint::activate({
        icon.left().constraintEqualTo(self.left(), 20),
        icon.width().constraintEqualToConstant(32),
        icon.height().constraintEqualToConstant(32),
        icon.centerY().constraintEqualTo(self.centerY()),
        title.left().constraintEqualTo(icon.right(), 15),
        title.right().constraintEqualTo(self.right(), -titleRightInset()),
        title.centerY().constraintEqualTo(self.centerY()),
    });

    // Taps count on touch-up-inside, so a touch that ends outside the row doesn't fire.
    addTarget(sharedAs<SettingsIconCellControl>(), &SettingsIconCellControl::handleTap,
              ui::ControlEvents::touchUpInside);
}

void SettingsIconCellControl::handleTap() {
    // With no handler set, the tap is ignored.
    if (onTap_) onTap_();
}

// The icon and title follow the control's tint, which setup sets to ash, so any tint change
// recolors both.
void SettingsIconCellControl::tintColorDidChange() {
    ui::Control::tintColorDidChange();
    iconView_->setTintColor(tintColor());
    titleLabel_->setTextColor(tintColor());
}

}  // namespace vistrel
