#pragma once

#include "core/ScreenDensity.h"

namespace vistrel {

// The density of the screen the windows show on (ui::Screen::main()): its physical pixels per inch
// and its pixels per point, read at each call.
ScreenDensity liveScreenDensity();

}  // namespace vistrel
