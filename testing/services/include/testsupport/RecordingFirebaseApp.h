/*
 * Records a configure call on services::FirebaseApp as one line in the shared CallLog and does
 * nothing else.
 */
#pragma once

#include <memory>
#include <utility>

#include "services/startup/FirebaseApp.h"
#include "testsupport/CallLog.h"

namespace testsupport {

class RecordingFirebaseApp final : public services::FirebaseApp {
public:
    explicit RecordingFirebaseApp(std::shared_ptr<CallLog> log) : log_(std::move(log)) {}
    void configure() override { log_->add("FirebaseApp.configure()"); }

private:
    std::shared_ptr<CallLog> log_;
};

}  // namespace testsupport
