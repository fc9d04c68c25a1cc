#pragma once

namespace foundation {

// Names of the notifications that the application object posts on the default notification centre.
// Observers take the names from here so a poster and its listeners can never drift apart.

// Posted on the main queue each time the application becomes active, the launch included.
inline constexpr const char* applicationDidBecomeActiveNotification = "ApplicationDidBecomeActive";

}  // namespace foundation
