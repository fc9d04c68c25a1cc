#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>

#include "reactive/AnyCancellable.h"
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

    static std::shared_ptr<ThirdParty> make(ThirdPartyKeys keys);

    bool isStarted() const { return isStarted_; }

    // Reaches the remote settings, analytics and settings through AppWorld::shared().
    void start();
    // Once per process: opt in (or out), register for ad-network attribution, connect.
    void startAttribution();
    // The user answered the tracking question: the advertiser-tracking switch follows, and so does
    // the opt-in once attribution has started (before, its start reads the answer).
    void applyTrackingAuthorization();
    // Hands an opened URL to the Facebook SDK; returns whether it took it.
    bool open(const std::string& url, const OpenUrlOptions& options);

private:
    explicit ThirdParty(ThirdPartyKeys keys) : keys_(std::move(keys)) {}

    ThirdPartyKeys keys_;
    bool isStarted_ = false;
    // Last, so the subscriptions end before anything they reach goes.
    reactive::CancellableSet subscriptions_;
};

}  // namespace vistrel
