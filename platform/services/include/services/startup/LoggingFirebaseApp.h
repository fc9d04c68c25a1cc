#pragma once

#include <memory>

#include "services/analytics/SdkEventLog.h"
#include "services/startup/FirebaseApp.h"

namespace services {

// The desktop Firebase core: records the configuration in the SDK event log.
class LoggingFirebaseApp final : public FirebaseApp {
public:
    explicit LoggingFirebaseApp(std::shared_ptr<SdkEventLog> log) : log_(std::move(log)) {}
    void configure() override;

private:
    std::shared_ptr<SdkEventLog> log_;
};

}  // namespace services
