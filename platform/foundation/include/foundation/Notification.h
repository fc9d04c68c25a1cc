#pragma once

#include <map>
#include <optional>
#include <string>

namespace foundation {

// One message of a notification centre: a name and optional details.
struct Notification {
    using UserInfo = std::map<std::string, std::string>;

    std::string name;
    std::optional<UserInfo> userInfo;

    friend bool operator==(const Notification&, const Notification&) = default;
};

}  // namespace foundation
