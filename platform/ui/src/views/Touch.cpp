/*
 * Holds one finger's point in window coordinates and the point before its last update. It converts
 * either point into a view's space on request, and `update` moves the current point into the
 * previous one.
 */
#include "ui/views/Touch.h"

#include "ui/views/View.h"

namespace ui {

Touch::Touch(Window* window, Point location, double timestamp)
    : window_(window), location_(location), previous_(location), timestamp_(timestamp) {}

Point Touch::location(const View* view) const {
    // A null view returns the raw window point unchanged.
    return view ? view->convertFrom(location_, nullptr) : location_;
}

Point Touch::previousLocation(const View* view) const {
    return view ? view->convertFrom(previous_, nullptr) : previous_;
}

void Touch::update(TouchPhase phase, Point windowLocation, double timestamp) {
    previous_ = location_;
    location_ = windowLocation;
    phase_ = phase;
    timestamp_ = timestamp;
}

}  // namespace ui
