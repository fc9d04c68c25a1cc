/*
 * Records each error handed to services::Crashlytics as one line in the shared CallLog instead of
 * sending it. The line holds the error's domain, code, user info and description in that order, so
 * a test compares it as a whole.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "services/analytics/Crashlytics.h"
#include "testsupport/CallLog.h"
#include "testsupport/CallText.h"

namespace testsupport {

class RecordingCrashlytics final : public services::Crashlytics {
public:
    explicit RecordingCrashlytics(std::shared_ptr<CallLog> log) : log_(std::move(log)) {}
    void record(const fundrel::Error& error) override {
        log_->add("Crashlytics.record(" + error.domain + ", " + std::to_string(error.code) + ", " +
                  callText(error.userInfo) + ", " + error.description + ")");
    }

private:
    std::shared_ptr<CallLog> log_;
};

}  // namespace testsupport
