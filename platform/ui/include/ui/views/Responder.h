#pragma once

#include <memory>

#include "ui/views/Event.h"
#include "ui/views/EventSubtype.h"
#include "ui/views/KeyboardHIDUsage.h"

namespace ui {

// Something that takes touches, motions and key presses: a view, a view controller or a window.
// Unhandled events go up the chain: a view to its controller (when it is a controller's root view)
// or its superview, a controller's view to the controller's parent or presenter's view. Motions start
// at the key window, which the host hands them to; a key press at the frontmost controller of the key
// window (Window::keyDown).
class Responder : public std::enable_shared_from_this<Responder> {
public:
    virtual ~Responder() = default;

    virtual Responder* nextResponder() const = 0;

    virtual void touchesBegan(const TouchSet& touches, const Event& event);
    virtual void touchesMoved(const TouchSet& touches, const Event& event);
    virtual void touchesEnded(const TouchSet& touches, const Event& event);
    virtual void touchesCancelled(const TouchSet& touches, const Event& event);
    // A motion (the shake) has ended.
    virtual void motionEnded(EventSubtype motion);
    // A key went down.
    virtual void pressesBegan(KeyboardHIDUsage key);

protected:
    Responder() = default;
};

}  // namespace ui
