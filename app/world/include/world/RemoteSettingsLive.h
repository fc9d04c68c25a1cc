#pragma once

#include "remote_settings/RemoteSettingsClient.h"
#include "world/RemoteSettings.h"

namespace vistrel {

using AppRemoteSettingsClient = remote_settings::RemoteSettingsClient<RemoteSettings>;

// RemoteSettingsClient.live: the one remote-settings client of the application, over the remote
// configuration backend and seeded with the defaults. Built on first use; copies share its service.
const AppRemoteSettingsClient& liveRemoteSettingsClient();

}  // namespace vistrel
