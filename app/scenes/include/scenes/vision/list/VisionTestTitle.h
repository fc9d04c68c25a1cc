#pragma once

#include <string>

#include "core/VisionTest.h"

namespace vistrel {

// The name a test goes by on its card and on its description screen ("Color Blindness", ...).
std::string title(VisionTest test);

}  // namespace vistrel
