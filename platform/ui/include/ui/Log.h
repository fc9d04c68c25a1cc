#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "foundation/Replaceable.h"

namespace ui {

// Warnings of the UI layer (a refused presentation, a missing pixel density). They go to
// standard error unless the slot holds a sink; tests put one there to read them.
using LogSink = std::function<void(std::string_view message)>;
foundation::Replaceable<LogSink>& logSinkSlot();
void logWarning(std::string_view message);

}  // namespace ui
