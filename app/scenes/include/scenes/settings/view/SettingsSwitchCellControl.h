#pragma once

#include <functional>
#include <memory>

#include "scenes/settings/view/SettingsIconCellControl.h"
#include "ui/controls/Switch.h"

namespace vistrel {

// The settings row with a switch ("grass" when on, off at creation) 15 points from the right
// edge; its title keeps 80 points free at the right. A flip by the user runs onToggle with the
// new state; setting the switch from code runs nothing. Made only with
// ui::make<SettingsSwitchCellControl>().
class SettingsSwitchCellControl : public SettingsIconCellControl {
public:
    explicit SettingsSwitchCellControl(ui::MakeKey key, const ui::Rect& frame = {});

    // Runs with the switch's new state; nothing at creation.
    const std::function<void(bool)>& onToggle() const { return onToggle_; }
    void setOnToggle(std::function<void(bool)> onToggle) { onToggle_ = std::move(onToggle); }

    const std::shared_ptr<ui::Switch>& switcher() const { return switcher_; }

    // The switch's value-changed action: runs onToggle with its state.
    void toggle();

protected:
    void setup() override;

private:
    std::function<void(bool)> onToggle_ = [](bool) {};
    std::shared_ptr<ui::Switch> switcher_;
};

}  // namespace vistrel
