#pragma once

#include <functional>

#include "services/tracking/TrackingAuthorizationStatus.h"

namespace services {

// Posted on the default notification centre each time the user gives an answer that changes the
// status, so that what depends on it can follow at once.
inline constexpr const char* trackingAuthorizationStatusDidChangeNotification =
    "TrackingAuthorizationStatusDidChange";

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
