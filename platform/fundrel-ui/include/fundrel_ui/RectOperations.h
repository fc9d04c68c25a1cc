#pragma once

#include "ui/geometry/Rect.h"

namespace fundrel_ui {

// The middle of a rectangle.
constexpr ui::Point center(const ui::Rect& rect) {
    return rect.center();
}

// How far apart two rectangles are: the largest absolute difference of their x, y, width and
// height (the Chebyshev distance of the four numbers). Never negative, zero only for equal
// rectangles, symmetric, and a move of every edge by at most d is at most d away.
double distance(const ui::Rect& a, const ui::Rect& b);

}  // namespace fundrel_ui
