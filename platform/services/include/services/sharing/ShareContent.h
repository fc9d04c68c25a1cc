#pragma once

#include <optional>
#include <string>
#include <vector>

#include "services/sharing/ActivityType.h"
#include "services/sharing/ShareItem.h"

namespace services {

// What to share: the item, with an optional subject (the sheet's heading, and the subject line of
// an activity that has one) and optional activities not to offer.
struct ShareContent {
    ShareItem item;
    std::optional<std::string> subject;
    std::optional<std::vector<ActivityType>> excludedActivityTypes;
};

}  // namespace services
