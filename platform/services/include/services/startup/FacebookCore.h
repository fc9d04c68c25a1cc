#pragma once

#include <any>
#include <optional>
#include <string>

namespace services {

// The Facebook core SDK as the start-up and the open-URL callback reach it: the advertiser-tracking
// switch of its shared settings, and the open-URL hook of its shared application delegate.
class FacebookCore {
public:
    virtual ~FacebookCore() = default;
    virtual void setAdvertiserTrackingEnabled(bool enabled) = 0;
    // Whether the SDK took the URL. The annotation is whatever the opener attached (empty: none).
    virtual bool openUrl(const std::string& url, const std::optional<std::string>& sourceApplication,
                         const std::any& annotation) = 0;
};

}  // namespace services
