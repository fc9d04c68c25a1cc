#include "ui/Log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace ui {

namespace {
std::mutex& mutex() {
    static std::mutex m;
    return m;
}
LogSink& sink() {
    static LogSink s;
    return s;
}
}  // namespace

LogSink setLogSink(LogSink newSink) {
    std::lock_guard lock(mutex());
    return std::exchange(sink(), std::move(newSink));
}

void logWarning(std::string_view message) {
    LogSink current;
    {
        std::lock_guard lock(mutex());
        current = sink();
    }
    if (current) return current(message);
    std::fprintf(stderr, "[ui] %.*s\n", int(message.size()), message.data());
}

}  // namespace ui
