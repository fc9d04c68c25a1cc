/*
 * Recognizes a drag. touchesBegan records where and when the touches came down. touchesMoved
 * tracks a smoothed velocity and begins once the centroid has moved past hysteresis and
 * acceptsDrag agrees. touchesEnded ends it with the last touch. Translation and velocity are kept
 * in window coordinates and turned into a view's through the inverse of its transform to the root.
 */
#include "ui/input/PanGestureRecognizer.h"

#include <cmath>

#include "ui/geometry/Transform.h"
#include "ui/views/Touch.h"
#include "ui/views/View.h"

namespace ui {

namespace {
// A vector (a distance, a speed) through `t`: turned and scaled, never moved.
Point applyToVector(const Transform& t, Point v) {
    return {t.a * v.x + t.c * v.y, t.b * v.x + t.d * v.y};
}
}  // namespace

Point PanGestureRecognizer::vectorIn(Point vector, const View* view) {
    // With no view, the window vector is returned as it is.
    return view ? applyToVector(view->transformToRoot().inverted(), vector) : vector;
}

Point PanGestureRecognizer::translation(const View* view) const {
    // Before recognition there is no origin, so the translation is zero.
    if (state() == State::possible) return {};
    return vectorIn(location(nullptr) - origin_, view);
}

void PanGestureRecognizer::setTranslation(Point translation, const View* view) {
    // The window vector that reads as `translation` in the view.
    Point inWindow = view ? applyToVector(view->transformToRoot(), translation) : translation;
    // Moves the origin so the present translation reads as the given value; zero makes later
    // translations count from here.
    origin_ = location(nullptr) - inWindow;
}

Point PanGestureRecognizer::velocity(const View* view) const {
    return vectorIn(velocity_, view);
}

void PanGestureRecognizer::track(Point location, double timestamp) {
    double dt = timestamp - lastTime_;
    // Moves less than 0.1 ms apart are skipped so dt cannot blow the speed up; the next move then
    // spans both. From velocity 0, a move of 10 points in 0.01 s gives instant 1000 and velocity
    // 800.
    if (dt > 1e-4) {
        Point instant = (location - lastLocation_) * (1 / dt);
        // Smooths over the last few moves; a pause before the release brings it down.
        velocity_ = velocity_ * 0.2 + instant * 0.8;
        lastLocation_ = location;
        lastTime_ = timestamp;
    }
}

void PanGestureRecognizer::touchesBegan(const TouchSet&, const Event& event) {
    // A further finger during a pan does not restart it.
    if (state() != State::possible) return;
    start_ = location(nullptr);
    lastLocation_ = start_;
    lastTime_ = event.timestamp();
    velocity_ = {};
}

void PanGestureRecognizer::touchesMoved(const TouchSet&, const Event& event) {
    Point now = location(nullptr);
    track(now, event.timestamp());
    switch (state()) {
        case State::possible: {
            Point moved = now - start_;
            // Within hysteresis of the start, nothing is decided yet.
            if (std::hypot(moved.x, moved.y) <= hysteresis) return;
            if (!acceptsDrag(start_, moved)) return setState(State::failed);
            // Translation counts from where recognition happened, so its first value does not jump
            // by the hysteresis.
            origin_ = now;
            setState(State::began);
            break;
        }
        case State::began:
        case State::changed:
            setState(State::changed);
            break;
        default:
            break;
    }
}

void PanGestureRecognizer::touchesEnded(const TouchSet& touches, const Event& event) {
    // The gesture ends with its last touch.
    if (touches.size() < this->touches().size()) return;
    // A release more than 0.1 s after the last tracked move counts as a stop, with no fling.
    if (event.timestamp() - lastTime_ > 0.1) velocity_ = {};
    if (state() == State::began || state() == State::changed)
        setState(State::ended);
    else if (state() == State::possible)
        setState(State::failed);
}

void PanGestureRecognizer::reset() {
    GestureRecognizer::reset();
    // Clearing the velocity keeps a reset recognizer from reporting the last gesture's speed.
    velocity_ = {};
}

}  // namespace ui
