#pragma once

#include <stdexcept>

#include "services/usernotifications/NotificationError.h"

namespace notifications {

// Thrown where an awaited scheduling failed; carries the centre's error.
class ScheduleFailure : public std::runtime_error {
public:
    explicit ScheduleFailure(services::NotificationError error)
        : std::runtime_error(error.message), error_(std::move(error)) {}

    const services::NotificationError& error() const { return error_; }

private:
    services::NotificationError error_;
};

}  // namespace notifications
