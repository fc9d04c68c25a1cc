#pragma once

#include "ui/geometry/EdgeInsets.h"

namespace vistrel {

// The safe-area insets of the first key window among the application's windows; zero insets
// when no window is key.
ui::EdgeInsets keyWindowSafeAreaInsets();

}  // namespace vistrel
