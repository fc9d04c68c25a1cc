/*
 * Stands in for services::AppEvents in tests. Each call is written as one line of text to a
 * CallLog that the other recorders share, so a test can read back, in order, which events and
 * purchases were sent and with what.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "services/analytics/AppEvents.h"
#include "testsupport/CallLog.h"
#include "testsupport/CallText.h"

namespace testsupport {

class RecordingAppEvents final : public services::AppEvents {
public:
    explicit RecordingAppEvents(std::shared_ptr<CallLog> log) : log_(std::move(log)) {}
    void logEvent(const std::string& name, const std::map<std::string, std::string>& parameters) override {
        log_->add("AppEvents.logEvent(" + name + ", " + callText(parameters) + ")");
    }
    void logPurchase(double amount, const std::string& currency,
                     const std::map<std::string, std::string>& parameters) override {
        // The amount and the parameters pass through callText, while the currency goes into the
        // line as given.
        log_->add("AppEvents.logPurchase(" + callText(amount) + ", " + currency + ", " +
                  callText(parameters) + ")");
    }

private:
    std::shared_ptr<CallLog> log_;
};

}  // namespace testsupport
