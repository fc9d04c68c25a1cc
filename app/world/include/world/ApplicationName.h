#pragma once

namespace vistrel {

// The name the system shows the application by: its window's title, the name in the tracking
// question.
inline constexpr const char* applicationName = "Vistrel";

// How the desktop knows it: the id of its desktop entry, under which its settings and its one
// running instance are found.
inline constexpr const char* applicationIdentifier = "vistrel";

// The scheme of the links that open Vistrel ("vistrel://..."), which it handles itself.
inline constexpr const char* applicationURLScheme = "vistrel";

}  // namespace vistrel
