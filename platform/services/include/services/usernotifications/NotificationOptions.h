#pragma once

#include <cstdint>
#include <type_traits>

namespace services {

// What an app asks to be allowed to do with notifications.
enum class NotificationAuthorizationOptions : std::uint32_t {
    none = 0,
    badge = 1 << 0,
    sound = 1 << 1,
    alert = 1 << 2,
    provisional = 1 << 6,
};

// How a notification that arrives while the app runs is shown.
enum class NotificationPresentationOptions : std::uint32_t {
    none = 0,
    badge = 1 << 0,
    sound = 1 << 1,
    alert = 1 << 2,
    list = 1 << 3,
    banner = 1 << 4,
};

template <class Options>
concept NotificationOptionSet = std::is_same_v<Options, NotificationAuthorizationOptions> ||
    std::is_same_v<Options, NotificationPresentationOptions>;

template <NotificationOptionSet Options>
constexpr Options operator|(Options a, Options b) {
    return static_cast<Options>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}

template <NotificationOptionSet Options>
constexpr bool contains(Options set, Options member) {
    return (static_cast<std::uint32_t>(set) & static_cast<std::uint32_t>(member)) ==
           static_cast<std::uint32_t>(member);
}

}  // namespace services
