#pragma once

#include <vector>

#include "ui/geometry/Point.h"
#include "ui/geometry/Rect.h"

typedef struct _cairo cairo_t;

namespace ui {

// Which corners of a rectangle are rounded.
enum class Corner : unsigned {
    topLeft = 1,
    topRight = 2,
    bottomLeft = 4,
    bottomRight = 8,
    all = 15,
};
constexpr Corner operator|(Corner a, Corner b) {
    return Corner(unsigned(a) | unsigned(b));
}
constexpr bool has(Corner set, Corner c) {
    return (unsigned(set) & unsigned(c)) != 0;
}

// A vector outline in points: lines and cubic curves in subpaths. Value type; equal paths
// compare equal, which lets drawing caches key on them.
class Path {
public:
    enum class Op { move, line, curve, close };
    struct Element {
        Op op;
        Point p[3];
        friend bool operator==(const Element&, const Element&) = default;
    };

    static Path rect(const Rect& r);
    static Path roundedRect(const Rect& r, double radius, Corner corners = Corner::all);
    static Path ellipse(const Rect& r);

    void moveTo(Point p);
    void lineTo(Point p);
    void curveTo(Point control1, Point control2, Point end);
    void quadCurveTo(Point control, Point end);
    // An arc of the circle about `center`, from `start` to `end` radians (clockwise on screen when
    // `clockwise`); joined to the current point with a line.
    void addArc(Point center, double radius, double start, double end, bool clockwise);
    void close();
    void append(const Path& other);

    bool isEmpty() const { return elements_.empty(); }
    const std::vector<Element>& elements() const { return elements_; }
    // The smallest rectangle holding every point, control points included.
    Rect bounds() const;
    // Non-zero winding fill rule.
    bool contains(Point p) const;
    void addTo(cairo_t* cr) const;

    friend bool operator==(const Path&, const Path&) = default;

private:
    std::vector<Element> elements_;
    Point current_;
    Point start_;
};

}  // namespace ui
