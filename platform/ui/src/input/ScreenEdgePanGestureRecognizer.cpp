/*
 * Takes a pan only when it starts within edgeWidth of the window's left or right edge and heads
 * away from it.
 */
#include "ui/input/ScreenEdgePanGestureRecognizer.h"

#include <cmath>

#include "ui/views/View.h"
#include "ui/views/Window.h"

namespace ui {

bool ScreenEdgePanGestureRecognizer::acceptsDrag(Point start, Point moved) const {
    const Window* window = view() ? view()->window() : nullptr;
    double width = window ? window->bounds().width() : 0;
    // Without a window the width is 0.
    bool nearEdge = edge_ == Edge::left ? start.x <= edgeWidth : start.x >= width - edgeWidth;
    double away = edge_ == Edge::left ? moved.x : -moved.x;
    // Mostly across the screen, away from the edge.
    return nearEdge && away > 0 && away >= std::abs(moved.y);
}

}  // namespace ui
