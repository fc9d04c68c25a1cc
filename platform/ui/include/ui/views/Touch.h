#pragma once

#include <memory>

#include "ui/geometry/Point.h"

namespace ui {

class View;
class Window;

enum class TouchPhase { began, moved, stationary, ended, cancelled };

// One finger (or the mouse) from down to up. Locations are kept in window coordinates.
class Touch {
public:
    Touch(Window* window, Point location, double timestamp);

    TouchPhase phase() const { return phase_; }
    double timestamp() const { return timestamp_; }
    int tapCount() const { return tapCount_; }
    // The view the touch began in, kept for the whole touch.
    const std::shared_ptr<View>& view() const { return view_; }
    Window* window() const { return window_; }

    // In `view`'s coordinates; in window coordinates when `view` is null.
    Point location(const View* view) const;
    Point previousLocation(const View* view) const;
    Point windowLocation() const { return location_; }

    // For the host that drives the touch.
    void update(TouchPhase phase, Point windowLocation, double timestamp);
    void setView(std::shared_ptr<View> view) { view_ = std::move(view); }
    void setTapCount(int count) { tapCount_ = count; }

private:
    Window* window_;
    Point location_;
    Point previous_;
    double timestamp_;
    TouchPhase phase_ = TouchPhase::began;
    int tapCount_ = 1;
    std::shared_ptr<View> view_;
};

}  // namespace ui
