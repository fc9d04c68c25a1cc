#pragma once

#include "ui/input/GestureRecognizer.h"

namespace ui {

// A continuous drag: begins once the touches have moved more than `hysteresis` points, then
// changes with every move and ends when they go up. The translation counts from where the
// gesture began.
class PanGestureRecognizer : public GestureRecognizer {
public:
    static constexpr double hysteresis = 10;

    // The distance moved since the gesture began (or since the last setTranslation), in `view`'s
    // coordinates (the window's when null).
    Point translation(const View* view) const;
    // Makes the translation read `translation` in `view`'s coordinates from here on.
    void setTranslation(Point translation, const View* view);
    // Points per second, in `view`'s coordinates, over the last moves.
    Point velocity(const View* view) const;

protected:
    void touchesBegan(const TouchSet& touches, const Event& event) override;
    void touchesMoved(const TouchSet& touches, const Event& event) override;
    void touchesEnded(const TouchSet& touches, const Event& event) override;
    void reset() override;
    // Whether a drag that moved by `moved` (window points) from `start` may begin; kinds narrow it.
    virtual bool acceptsDrag(Point start, Point moved) const {
        (void)start, (void)moved;
        return true;
    }

private:
    // A vector in window coordinates turned into `view`'s coordinates.
    static Point vectorIn(Point vector, const View* view);
    void track(Point location, double timestamp);

    Point start_;   // where the touches went down (window)
    Point origin_;  // where the translation counts from (window)
    Point velocity_;
    Point lastLocation_;
    double lastTime_ = 0;
};

}  // namespace ui
