#include "ui/views/Screen.h"

#include <mutex>

namespace ui {

namespace {
std::mutex& mutex() {
    static std::mutex m;
    return m;
}
std::shared_ptr<Screen>& current() {
    // The default main screen, created on first use.
    static std::shared_ptr<Screen> screen = std::make_shared<Screen>(Size{390, 844}, 3, 460);
    return screen;
}
}  // namespace

std::shared_ptr<Screen> Screen::main() {
    // The mutex guards both reading and replacing the shared pointer.
    std::lock_guard lock(mutex());
    return current();
}

void Screen::setMain(std::shared_ptr<Screen> screen) {
    std::lock_guard lock(mutex());
    // A null screen is ignored, so main() never returns null.
    if (screen) current() = std::move(screen);
}

}  // namespace ui
