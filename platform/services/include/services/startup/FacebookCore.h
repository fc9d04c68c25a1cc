#pragma once

#include <any>
#include <map>
#include <optional>
#include <string>

namespace services {

// The Facebook core SDK as the start-up and the application delegate reach it: the
// advertiser-tracking switch of its shared settings, and the finished-launch and open-URL hooks of
// its shared application delegate.
class FacebookCore {
public:
    virtual ~FacebookCore() = default;
    virtual void setAdvertiserTrackingEnabled(bool enabled) = 0;
    // The launch has finished, with these launch options (by the toolkit's keys). Whether the SDK
    // took part in the launch.
    virtual bool applicationDidFinishLaunching(const std::map<std::string, std::string>& launchOptions) = 0;
    // Whether the SDK took the URL. The annotation is whatever the opener attached (empty: none).
    virtual bool openUrl(const std::string& url, const std::optional<std::string>& sourceApplication,
                         const std::any& annotation) = 0;
};

}  // namespace services
