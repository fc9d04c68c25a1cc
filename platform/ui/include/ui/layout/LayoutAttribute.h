#pragma once

namespace ui {

// The edge, centre or dimension of a view or layout guide that an anchor stands for. Leading and
// trailing are left and right: text runs left to right throughout.
enum class LayoutAttribute { left, right, top, bottom, leading, trailing, width, height, centerX, centerY };

}  // namespace ui
