#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace ui {

// Warnings of the UI layer (a refused presentation, a missing pixel density). They go to
// standard error unless a sink is installed; tests install one to read them.
using LogSink = std::function<void(std::string_view message)>;
LogSink setLogSink(LogSink sink);
void logWarning(std::string_view message);

}  // namespace ui
