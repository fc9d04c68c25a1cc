#pragma once

#include "services/tracking/TrackingAuthorization.h"

namespace testsupport {

// Answers every question with the status it was made with.
class FixedTrackingAuthorization final : public services::TrackingAuthorization {
public:
    explicit FixedTrackingAuthorization(services::TrackingAuthorizationStatus status) : status_(status) {}
    services::TrackingAuthorizationStatus status() const override { return status_; }
    void requestAuthorization(Completion completion) override { completion(status_); }

private:
    services::TrackingAuthorizationStatus status_;
};

}  // namespace testsupport
