#pragma once

#include <cstdint>

namespace ui {

// A set of control events, with the toolkit's bit values.
enum class ControlEvents : std::uint64_t {
    none = 0,
    touchDown = 1u << 0,
    touchDownRepeat = 1u << 1,
    touchDragInside = 1u << 2,
    touchDragOutside = 1u << 3,
    touchDragEnter = 1u << 4,
    touchDragExit = 1u << 5,
    touchUpInside = 1u << 6,
    touchUpOutside = 1u << 7,
    touchCancel = 1u << 8,
    valueChanged = 1u << 12,
    primaryActionTriggered = 1u << 13,
    allTouchEvents = 0x0FFF,
    allEvents = 0xFFFFFFFF,
};
constexpr ControlEvents operator|(ControlEvents a, ControlEvents b) {
    return ControlEvents(std::uint64_t(a) | std::uint64_t(b));
}
constexpr ControlEvents operator&(ControlEvents a, ControlEvents b) {
    return ControlEvents(std::uint64_t(a) & std::uint64_t(b));
}
constexpr bool intersects(ControlEvents a, ControlEvents b) {
    return (std::uint64_t(a) & std::uint64_t(b)) != 0;
}

// A control's state as a bit set; normal is the empty set.
enum class ControlState : unsigned { normal = 0, highlighted = 1, disabled = 2, selected = 4 };
constexpr ControlState operator|(ControlState a, ControlState b) {
    return ControlState(unsigned(a) | unsigned(b));
}
constexpr bool contains(ControlState set, ControlState s) {
    return (unsigned(set) & unsigned(s)) == unsigned(s);
}

}  // namespace ui
