/*
 * Maps the three authorization statuses to fixed raw texts, and parses text back by comparing it
 * with each status's text in turn.
 */
#include "notifications/AuthorizationStatus.h"

namespace notifications {

std::string_view rawValue(AuthorizationStatus status) {
    switch (status) {
        case AuthorizationStatus::notDetermined:
            return "notDetermined";
        case AuthorizationStatus::denied:
            return "denied";
        case AuthorizationStatus::authorized:
            return "authorized";
    }
    // Reached only for a value outside the three enumerators, such as one cast from an integer; it
    // falls back to notDetermined.
    return "notDetermined";
}

std::optional<AuthorizationStatus> authorizationStatusFromRawValue(std::string_view raw) {
    for (auto status :
         {AuthorizationStatus::notDetermined, AuthorizationStatus::denied, AuthorizationStatus::authorized}) {
        if (raw == rawValue(status)) return status;
    }
    return std::nullopt;
}

}  // namespace notifications
