/*
 * Returns the safe area insets of the first key window, or default-constructed insets when no
 * window is key.
 */
#include "kit/KeyWindowSafeAreaInsets.h"

#include "ui/hosts/Application.h"
#include "ui/views/Window.h"

namespace vistrel {

ui::EdgeInsets keyWindowSafeAreaInsets() {
    for (const auto& window : ui::Application::shared().windows())
        if (window->isKeyWindow()) return window->safeAreaInsets();
    return {};
}

}  // namespace vistrel
