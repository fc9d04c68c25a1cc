#pragma once

#include <memory>

#include "services/analytics/FirebaseAnalytics.h"
#include "services/analytics/SdkEventLog.h"

namespace services {

// The desktop Firebase Analytics: records each call in the SDK event log and sends nothing.
class LoggingFirebaseAnalytics final : public FirebaseAnalytics {
public:
    explicit LoggingFirebaseAnalytics(std::shared_ptr<SdkEventLog> log) : log_(std::move(log)) {}
    void logEvent(const std::string& name, const std::map<std::string, std::string>& parameters) override;

private:
    std::shared_ptr<SdkEventLog> log_;
};

}  // namespace services
