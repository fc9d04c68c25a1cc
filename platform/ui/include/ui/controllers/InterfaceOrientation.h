#pragma once

namespace ui {

// Orientation masks with the toolkit's bit values.
enum class InterfaceOrientationMask : unsigned {
    portrait = 2,
    portraitUpsideDown = 4,
    landscapeRight = 8,
    landscapeLeft = 16,
    landscape = 24,
    allButUpsideDown = 26,
    all = 30,
};
constexpr InterfaceOrientationMask operator|(InterfaceOrientationMask a, InterfaceOrientationMask b) {
    return InterfaceOrientationMask(unsigned(a) | unsigned(b));
}

}  // namespace ui
