#pragma once

#include <functional>

#include "services/tracking/TrackingAuthorizationStatus.h"

namespace services {

// The tracking-authorization question: the status the user's answer left, and the request that
// asks them (once; later requests answer with the stored status).
class TrackingAuthorization {
public:
    using Completion = std::function<void(TrackingAuthorizationStatus)>;

    virtual ~TrackingAuthorization() = default;
    virtual TrackingAuthorizationStatus status() const = 0;
    virtual void requestAuthorization(Completion completion) = 0;
};

}  // namespace services
