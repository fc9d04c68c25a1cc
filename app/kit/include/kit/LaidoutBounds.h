#pragma once

#include "ui/geometry/Rect.h"

namespace vistrel {

// The bounds a view had at the last layout pass in which they moved by more than a hundredth
// of a point; the zero rectangle until then.
class LaidoutBounds {
public:
    const ui::Rect& value() const { return value_; }
    void set(const ui::Rect& bounds) { value_ = bounds; }
    // Stores `bounds` when they are more than 0.01 away from the stored ones.
    void update(const ui::Rect& bounds);

    static constexpr double threshold = 0.01;

private:
    ui::Rect value_;
};

}  // namespace vistrel
