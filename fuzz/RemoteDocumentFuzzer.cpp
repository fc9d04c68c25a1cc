// The remote-configuration document as the application meets it, along the live backend's own
// path without its fetching thread: the document read as a source serves it, its texts kept as
// the active values in the backend's state file and read back at the next start, and every
// active entry turned into JSON from which the settings service decodes the application's remote
// settings. The next start must offer the same entries, and so the same settings.

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include <nlohmann/json.hpp>

#include "foundation/ScopedReplacement.h"
#include "remote_settings/FirebaseRemoteService.h"
#include "remote_settings/RemoteSettingsData.h"
#include "remoteconfig/RemoteConfigDocument.h"
#include "services/remoteconfig/RemoteConfigState.h"
#include "support/ActiveValuesRemoteConfig.h"
#include "support/Expect.h"
#include "support/PrivateFolder.h"
#include "world/RemoteSettings.h"

namespace {

// The settings the application holds after applying what `backend` offers.
vistrel::RemoteSettings appliedSettings(const std::shared_ptr<services::RemoteConfig>& backend) {
    foundation::ScopedReplacement<std::shared_ptr<services::RemoteConfig>> installed(
        services::RemoteConfig::slot(), backend);
    auto service = std::make_shared<remote_settings::FirebaseRemoteService<vistrel::RemoteSettings>>(
        vistrel::RemoteSettings{});
    service->apply();
    return service->settings.value();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto parsed =
        services::RemoteConfigDocument::parse(std::string_view(reinterpret_cast<const char*>(data), size));
    const auto* texts = std::get_if<services::RemoteConfigDocument::Values>(&parsed);
    if (!texts) return 0;

    auto backend = std::make_shared<fuzz::ActiveValuesRemoteConfig>(*texts);
    const auto settingsData = remote_settings::RemoteSettingsData::make(*backend);
    if (settingsData) {
        // Every entry that converts is in the data as it converts, and nothing else is.
        const auto object = nlohmann::json::parse(*settingsData);
        std::size_t converted = 0;
        for (const auto& [key, text] : *texts) {
            const auto value = remote_settings::RemoteSettingsData::jsonValue(key, *backend);
            if (!value) continue;
            ++converted;
            fuzz::expect(object.contains(key) && object.at(key) == *value,
                         "each entry is in the data as it converts");
        }
        fuzz::expect(object.size() == converted, "the data holds nothing but the entries");
    }
    const auto settings = appliedSettings(backend);
    if (!settingsData)
        fuzz::expect(settings == vistrel::RemoteSettings{}, "without data the settings are the defaults");

    // The next start: the state file is all there is.
    fuzz::PrivateFolder::next();
    const auto stateFile = fuzz::PrivateFolder::file("remote-config.json");
    services::RemoteConfigState state;
    state.fetched = *texts;
    state.active = *texts;
    state.lastFetchStatus = services::RemoteConfigFetchStatus::success;
    state.lastFetchTime = 1.5e9;
    fuzz::expect(state.save(stateFile), "the state is written");
    const auto loaded = services::RemoteConfigState::load(stateFile);
    fuzz::expect(loaded == state, "the next start reads the state as it was written");
    fuzz::expect(appliedSettings(std::make_shared<fuzz::ActiveValuesRemoteConfig>(loaded.active)) == settings,
                 "the next start decodes the same settings");
    return 0;
}
