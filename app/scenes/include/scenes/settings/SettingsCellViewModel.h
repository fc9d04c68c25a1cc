#pragma once

#include <memory>
#include <string>

#include "reactive/AnyPublisher.h"
#include "scenes/settings/SettingsCell.h"
#include "world/Settings.h"

namespace vistrel {

// What one row of the settings screen shows: its title and whether its switch is on.
class SettingsCellViewModel {
public:
    // The vibration row follows the preference of `settings`.
    SettingsCellViewModel(SettingsCell cell, std::shared_ptr<Settings> settings)
        : cell(cell), settings_(std::move(settings)) {}

    const SettingsCell cell;

    // The row's title from the "General" table, as it stands.
    const std::string& title() const;
    // For the vibration row, the preference Settings.vibrationOn: its value at once, then every
    // value assigned to it. For the other rows, false once.
    reactive::AnyPublisher<bool> isOn() const;

private:
    std::shared_ptr<Settings> settings_;
};

}  // namespace vistrel
