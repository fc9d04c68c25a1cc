#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "ui/geometry/Rect.h"

namespace ui {

// The pixels of `from` outside every rectangle of `holes`, as rectangles that do not overlap, or
// nothing when that takes more than `most` of them. Exact, unlike a PixelRegion, which may grow
// to save rectangles: what it leaves out is meant to be left out. Whole-pixel rectangles give
// whole-pixel pieces.
std::optional<std::vector<Rect>> rectDifference(const Rect& from, const std::vector<Rect>& holes,
                                                std::size_t most);

}  // namespace ui
