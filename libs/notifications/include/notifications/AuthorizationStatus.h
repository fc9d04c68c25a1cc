#pragma once

#include <optional>
#include <string_view>

namespace notifications {

// What the app last learnt of its permission to notify, kept by its raw value.
enum class AuthorizationStatus {
    notDetermined,
    denied,
    authorized,
};

std::string_view rawValue(AuthorizationStatus status);
// Exact and case-sensitive: any other text gives no status.
std::optional<AuthorizationStatus> authorizationStatusFromRawValue(std::string_view raw);
inline bool isAuthorized(AuthorizationStatus status) {
    return status == AuthorizationStatus::authorized;
}

}  // namespace notifications
