#pragma once

#include <string>

#include "core/VisionTest.h"

namespace vistrel {

// What a test is about, in English, as its description screen shows it (UTF-8).
std::string aboutText(VisionTest test);

}  // namespace vistrel
