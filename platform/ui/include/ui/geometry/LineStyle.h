#pragma once

namespace ui {

// How a stroke ends and how it turns a corner.
enum class LineCap { butt, round, square };
enum class LineJoin { miter, round, bevel };

}  // namespace ui
