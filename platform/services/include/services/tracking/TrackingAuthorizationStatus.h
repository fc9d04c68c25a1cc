#pragma once

namespace services {

// The user's answer to the question whether the app may track them across other companies' apps.
enum class TrackingAuthorizationStatus { notDetermined, restricted, denied, authorized };

}  // namespace services
