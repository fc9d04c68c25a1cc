/*
 * PrintTo overloads placed in namespace ui, where argument-dependent lookup lets GoogleTest find
 * them. A failed assertion on a point, size, rectangle, inset or colour then shows the fields
 * instead of raw bytes.
 */
#pragma once

#include <ostream>

#include "ui/geometry/Color.h"
#include "ui/geometry/EdgeInsets.h"
#include "ui/geometry/Rect.h"

namespace ui {

// Readable values in test failures.
inline void PrintTo(const Point& p, std::ostream* os) {
    *os << "(" << p.x << ", " << p.y << ")";
}
inline void PrintTo(const Size& s, std::ostream* os) {
    *os << s.width << " x " << s.height;
}
// The origin comes first, then the size in the same form that the Size overload uses.
inline void PrintTo(const Rect& r, std::ostream* os) {
    *os << "(" << r.x() << ", " << r.y() << ", " << r.width() << " x " << r.height() << ")";
}
inline void PrintTo(const EdgeInsets& i, std::ostream* os) {
    *os << "{top " << i.top << ", left " << i.left << ", bottom " << i.bottom << ", right " << i.right << "}";
}
inline void PrintTo(const Color& c, std::ostream* os) {
    *os << "rgba(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

}  // namespace ui
