/*
 * A notification centre's failure, carried as a message and compared by it.
 */
#pragma once

#include <string>

namespace services {

struct NotificationError {
    std::string message;

    bool operator==(const NotificationError&) const = default;
};

}  // namespace services
