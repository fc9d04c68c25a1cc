/*
 * Returns the slot's screen, or a fallback 390×844-point screen at scale 3 and 460 pixels per
 * inch.
 */
#include "ui/hosts/Screen.h"

namespace ui {

std::shared_ptr<Screen> Screen::main() {
    return slot().currentOr([] { return std::make_shared<Screen>(Size{390, 844}, 3, 460); });
}

foundation::Replaceable<std::shared_ptr<Screen>>& Screen::slot() {
    static foundation::Replaceable<std::shared_ptr<Screen>> screen;
    return screen;
}

}  // namespace ui
