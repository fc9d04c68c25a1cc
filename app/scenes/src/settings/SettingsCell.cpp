/*
 * Gives the six settings rows in their declared order, together with the icon asset for each one.
 */
#include "scenes/settings/SettingsCell.h"

namespace vistrel {

const std::array<SettingsCell, 6>& allSettingsCells() {
    // Made once at compile time and shared by every caller.
    static constexpr auto all = allCases<SettingsCell>();
    return all;
}

ImageAsset iconAsset(SettingsCell cell) {
    switch (cell) {
        case SettingsCell::vibration:
            return {"settings_vibration_icon"};
        case SettingsCell::instagram:
            return {"settings_ig_icon"};
        case SettingsCell::shareApp:
            return {"settings_share_icon"};
        case SettingsCell::rateUs:
            return {"settings_rate_icon"};
        case SettingsCell::privacy:
            return {"settings_pp_icon"};
        case SettingsCell::eula:
            return {"settings_tos_icon"};
    }
    // Reached only by a value outside the six cases, which gets the vibration icon.
    return {"settings_vibration_icon"};
}

}  // namespace vistrel
