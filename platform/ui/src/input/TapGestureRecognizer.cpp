/*
 * Recognizes a tap by one finger. The finger must stay within allowableMovement of where it came
 * down and reach tapsRequired_ taps; anything else fails it.
 */
#include "ui/input/TapGestureRecognizer.h"

#include "ui/views/Touch.h"

namespace ui {

void TapGestureRecognizer::touchesBegan(const TouchSet& touches, const Event&) {
    if (state() != State::possible) return;
    // One finger taps; a second finger down makes it something else.
    if (this->touches().size() > 1) return setState(State::failed);
    start_ = touches.front()->windowLocation();
}

void TapGestureRecognizer::touchesMoved(const TouchSet& touches, const Event&) {
    if (state() != State::possible) return;
    for (const auto& touch : touches)
        if (touch->windowLocation().distance(start_) > allowableMovement) return setState(State::failed);
}

void TapGestureRecognizer::touchesEnded(const TouchSet& touches, const Event&) {
    if (state() != State::possible) return;
    const auto& touch = touches.front();
    if (touch->windowLocation().distance(start_) > allowableMovement) return setState(State::failed);
    // A recognizer needing two taps fails on the first release, whose count is 1, and ends on the
    // second.
    if (touch->tapCount() < tapsRequired_) return setState(State::failed);
    setState(State::ended);
}

}  // namespace ui
