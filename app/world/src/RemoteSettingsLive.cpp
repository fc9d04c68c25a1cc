/*
 * Provides one process-wide remote settings client backed by the remote service, seeded with
 * default RemoteSettings and never freed.
 */
#include "world/RemoteSettingsLive.h"

#include "remote_settings/FirebaseRemoteService.h"

namespace vistrel {

const AppRemoteSettingsClient& liveRemoteSettingsClient() {
    static const auto* client =
        new AppRemoteSettingsClient(AppRemoteSettingsClient::firebase(RemoteSettings{}));
    return *client;
}

}  // namespace vistrel
