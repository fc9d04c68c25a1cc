#pragma once

namespace vistrel {

// What the kit's controls give besides the picture, decided by the application: the press of a
// made button (a light haptic tap and the click) and the whoosh of a popup arriving or leaving.
// The kit only says when; whoever makes the control passes the application's answer in. Main thread.
class Feedback {
public:
    virtual ~Feedback() = default;

    // A made button was touched down.
    virtual void press() = 0;
    // A popup starts to arrive (`presenting`) or to leave.
    virtual void popupTransition(bool presenting) = 0;
};

}  // namespace vistrel
