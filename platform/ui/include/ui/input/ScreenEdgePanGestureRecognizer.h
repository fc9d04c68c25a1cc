#pragma once

#include "ui/input/PanGestureRecognizer.h"

namespace ui {

// A pan that starts at an edge of the window and moves away from it (the swipe that pops a
// navigation stack).
class ScreenEdgePanGestureRecognizer : public PanGestureRecognizer {
public:
    enum class Edge { left, right };
    // How close to the edge the touch must go down.
    static constexpr double edgeWidth = 20;

    explicit ScreenEdgePanGestureRecognizer(Edge edge = Edge::left) : edge_(edge) {}
    Edge edge() const { return edge_; }
    void setEdge(Edge edge) { edge_ = edge; }

protected:
    bool acceptsDrag(Point start, Point moved) const override;

private:
    Edge edge_;
};

}  // namespace ui
