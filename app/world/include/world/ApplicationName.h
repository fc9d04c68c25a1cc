#pragma once

namespace vistrel {

// The name the system shows the application by: its window's title, the name in the tracking
// question.
inline constexpr const char* applicationName = "Vistrel";

}  // namespace vistrel
