#pragma once

#include <memory>

#include "services/analytics/AppEvents.h"
#include "services/analytics/SdkEventLog.h"

namespace services {

// The desktop App Events: records each call in the SDK event log and sends nothing.
class LoggingAppEvents final : public AppEvents {
public:
    explicit LoggingAppEvents(std::shared_ptr<SdkEventLog> log) : log_(std::move(log)) {}
    void logEvent(const std::string& name, const std::map<std::string, std::string>& parameters) override;
    void logPurchase(double amount, const std::string& currency,
                     const std::map<std::string, std::string>& parameters) override;

private:
    std::shared_ptr<SdkEventLog> log_;
};

}  // namespace services
