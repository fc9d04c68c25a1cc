/*
 * Warnings go to the replaceable sink when one is set, otherwise to standard error prefixed with
 * [ui].
 */
#include "ui/Log.h"

#include <cstdio>

namespace ui {

foundation::Replaceable<LogSink>& logSinkSlot() {
    static foundation::Replaceable<LogSink> sink;
    return sink;
}

void logWarning(std::string_view message) {
    if (auto sink = logSinkSlot().current()) return sink(message);
    std::fprintf(stderr, "[ui] %.*s\n", int(message.size()), message.data());
}

}  // namespace ui
