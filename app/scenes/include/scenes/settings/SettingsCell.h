#pragma once

#include <array>

#include "core/RawValue.h"
#include "resources/ImageAsset.h"
#include "ui/drawing/Image.h"

namespace vistrel {

// The rows of the settings screen, in display order: the vibration switch and the five rows that
// lead somewhere.
enum class SettingsCell { vibration, instagram, shareApp, rateUs, privacy, eula };

template <>
struct RawValueCases<SettingsCell> {
    static constexpr std::array table{
        RawCase<SettingsCell>{SettingsCell::vibration, "vibration"},
        RawCase<SettingsCell>{SettingsCell::instagram, "instagram"},
        RawCase<SettingsCell>{SettingsCell::shareApp, "shareApp"},
        RawCase<SettingsCell>{SettingsCell::rateUs, "rateUs"},
        RawCase<SettingsCell>{SettingsCell::privacy, "privacy"},
        RawCase<SettingsCell>{SettingsCell::eula, "eula"},
    };
};

// SettingsCell.allCases: the six rows in display order.
const std::array<SettingsCell, 6>& allSettingsCells();

// The row's icon; a missing picture stops the program (ImageAsset).
ImageAsset iconAsset(SettingsCell cell);
inline ui::Image icon(SettingsCell cell) {
    return iconAsset(cell).image();
}

}  // namespace vistrel
