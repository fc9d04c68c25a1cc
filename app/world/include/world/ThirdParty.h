#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>

#include "analytics/Analytics.h"
#include "reactive/AnyCancellable.h"
#include "world/RemoteSettingsLive.h"
#include "world/Settings.h"
#include "world/ThirdPartyKeys.h"

namespace vistrel {

// Starts the outside SDKs in their fixed order, and the attribution SDK once the user is onboarded.
// Tracking follows the user's answer to the tracking question: advertiser tracking and the
// attribution opt-in only while it is "authorized"; otherwise tracking is switched off and the user
// opted out. The answer is read at each start and applied again the moment the user gives it, so a
// first run already tracks (or never tracks) as the user said. Used on the main thread.
class ThirdParty final : public std::enable_shared_from_this<ThirdParty> {
public:
    // The options that come with an opened URL, by name; values of any kind.
    using OpenUrlOptions = std::map<std::string, std::any>;
    static constexpr const char* sourceApplicationOption = "source-application";
    static constexpr const char* annotationOption = "annotation";

    // The services of the world it starts and follows, built before it.
    struct Services {
        AppRemoteSettingsClient remoteSettings;
        std::shared_ptr<analytics::Analytics> analytics;
        std::shared_ptr<Settings> settings;
    };

    static std::shared_ptr<ThirdParty> make(ThirdPartyKeys keys, Services services);

    bool isStarted() const { return isStarted_; }

    // Starts the remote settings and analytics it was given, and follows the settings' onboarding flag.
    void start();
    // Once per process: opt in (or out), register for ad-network attribution, connect.
    void startAttribution();
    // The user answered the tracking question: the advertiser-tracking switch follows, and so does
    // the opt-in once attribution has started (before, its start reads the answer).
    void applyTrackingAuthorization();
    // Hands an opened URL to the Facebook SDK; returns whether it took it.
    bool open(const std::string& url, const OpenUrlOptions& options);

private:
    ThirdParty(ThirdPartyKeys keys, Services services)
        : keys_(std::move(keys)), services_(std::move(services)) {}

    ThirdPartyKeys keys_;
    Services services_;
    bool isStarted_ = false;
    // Last, so the subscriptions end before anything they reach goes.
    reactive::CancellableSet subscriptions_;
};

}  // namespace vistrel
