#pragma once

#include <memory>

#include "services/analytics/Crashlytics.h"
#include "services/analytics/SdkEventLog.h"

namespace services {

// The desktop Crashlytics: records each error in the SDK event log and sends nothing.
class LoggingCrashlytics final : public Crashlytics {
public:
    explicit LoggingCrashlytics(std::shared_ptr<SdkEventLog> log) : log_(std::move(log)) {}
    void record(const fundrel::Error& error) override;

private:
    std::shared_ptr<SdkEventLog> log_;
};

}  // namespace services
