#pragma once

namespace vistrel {

// The name the system shows the application by: its window's title, the name in the tracking
// question.
inline constexpr const char* applicationName = "Vistrel";

// How the desktop knows it: its application id, the name its one running instance owns on the
// session bus.
inline constexpr const char* applicationIdentifier = "io.vistrel.Vistrel";

// The scheme of the links that open Vistrel ("vistrel://..."), which it handles itself.
inline constexpr const char* applicationURLScheme = "vistrel";

}  // namespace vistrel
