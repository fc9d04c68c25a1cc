#pragma once

#include <memory>

#include "services/analytics/SdkEventLog.h"
#include "services/startup/FacebookCore.h"

namespace services {

// The desktop Facebook core: records each call in the SDK event log. No URL is the SDK's on a
// desktop, so it takes none. A URL may carry tokens: only its scheme and length are recorded, and
// of the launch options only how many there are.
class LoggingFacebookCore final : public FacebookCore {
public:
    explicit LoggingFacebookCore(std::shared_ptr<SdkEventLog> log) : log_(std::move(log)) {}

    void setAdvertiserTrackingEnabled(bool enabled) override;
    bool applicationDidFinishLaunching(const std::map<std::string, std::string>& launchOptions) override;
    bool openUrl(const std::string& url, const std::optional<std::string>& sourceApplication,
                 const std::any& annotation) override;

private:
    std::shared_ptr<SdkEventLog> log_;
};

}  // namespace services
