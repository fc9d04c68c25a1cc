/*
 * Records each event logged to services::FirebaseAnalytics as one line in the shared CallLog
 * instead of sending it, with the event's name and its parameters passed through callText.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "services/analytics/FirebaseAnalytics.h"
#include "testsupport/CallLog.h"
#include "testsupport/CallText.h"

namespace testsupport {

class RecordingFirebaseAnalytics final : public services::FirebaseAnalytics {
public:
    explicit RecordingFirebaseAnalytics(std::shared_ptr<CallLog> log) : log_(std::move(log)) {}
    void logEvent(const std::string& name, const std::map<std::string, std::string>& parameters) override {
        log_->add("FirebaseAnalytics.logEvent(" + name + ", " + callText(parameters) + ")");
    }

private:
    std::shared_ptr<CallLog> log_;
};

}  // namespace testsupport
