/*
 * Gives each settings row its localized title. The vibration row also gets a live on/off stream
 * from settings.
 */
#include "scenes/settings/SettingsCellViewModel.h"

#include "reactive/Just.h"
#include "resources/LocalizedStrings.h"

namespace vistrel {

const std::string& SettingsCellViewModel::title() const {
    switch (cell) {
        case SettingsCell::vibration:
            return LocalizedStrings::vibration();
        case SettingsCell::instagram:
            return LocalizedStrings::instagram();
        case SettingsCell::shareApp:
            return LocalizedStrings::share();
        case SettingsCell::rateUs:
            return LocalizedStrings::rateApp();
        case SettingsCell::privacy:
            return LocalizedStrings::privacyPolicy();
        case SettingsCell::eula:
            return LocalizedStrings::termsOfUse();
    }
    // Only a value outside the six cases reaches this line, and it shows the vibration title.
    return LocalizedStrings::vibration();
}

reactive::AnyPublisher<bool> SettingsCellViewModel::isOn() const {
    if (cell == SettingsCell::vibration) return settings_->vibrationOn.publisher();
    // Every other row reports a constant false, because only the vibration row is backed by a
    // setting.
    return reactive::Just(false);
}

}  // namespace vistrel
