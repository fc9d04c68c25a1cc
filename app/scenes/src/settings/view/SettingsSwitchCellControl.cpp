/*
 * A settings cell that adds a switch to the icon cell, pinned 15 points from the cell's right edge
 * and centred vertically. The switch starts off, and each change the user makes is passed to
 * onToggle_ with the switch's new state.
 */
#include "scenes/settings/view/SettingsSwitchCellControl.h"

#include "resources/Asset.h"
#include "ui/layout/LayoutAnchors.h"
#include "ui/layout/LayoutConstraint.h"

namespace vistrel {

SettingsSwitchCellControl::SettingsSwitchCellControl(ui::MakeKey key, const ui::Rect& frame)
    : SettingsIconCellControl(key, frame), switcher_(std::make_shared<ui::Switch>()) {
    switcher_->setOn(false);
    switcher_->setOnTintColor(Asset::grass().color());
}

void SettingsSwitchCellControl::setup() {
    SettingsIconCellControl::setup();
    switcher_->addTarget(sharedAs<SettingsSwitchCellControl>(), &SettingsSwitchCellControl::toggle,
                         ui::ControlEvents::valueChanged);
    addSubview(switcher_);
    auto self = ui::anchors(*this), toggle = ui::anchors(*switcher_);
    ui::LayoutConstraint::activate({
        toggle.right().constraintEqualTo(self.right(), -15),
        toggle.centerY().constraintEqualTo(self.centerY()),
    });
}

void SettingsSwitchCellControl::toggle() {
    // Nothing is reported when no handler is set. The value passed is the switch's state after the
    // change.
    if (onToggle_) onToggle_(switcher_->isOn());
}

}  // namespace vistrel
