#pragma once

#include <string>

namespace services {

// A way of sharing that the share sheet offers, named by its raw value.
struct ActivityType {
    std::string rawValue;

    // The text goes on the general pasteboard (the desktop's clipboard).
    static ActivityType copyToPasteboard() { return {"copyToPasteboard"}; }

    friend bool operator==(const ActivityType&, const ActivityType&) = default;
};

}  // namespace services
