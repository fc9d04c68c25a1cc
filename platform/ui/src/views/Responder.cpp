/*
 * The default touch, motion and press handlers pass each event unchanged to the next responder. An
 * event that no override handles travels along the chain until a responder with no next one ends
 * it.
 */
#include "ui/views/Responder.h"

namespace ui {

void Responder::touchesBegan(const TouchSet& touches, const Event& event) {
    if (auto* next = nextResponder()) next->touchesBegan(touches, event);
}
void Responder::touchesMoved(const TouchSet& touches, const Event& event) {
    if (auto* next = nextResponder()) next->touchesMoved(touches, event);
}
void Responder::touchesEnded(const TouchSet& touches, const Event& event) {
    if (auto* next = nextResponder()) next->touchesEnded(touches, event);
}
void Responder::touchesCancelled(const TouchSet& touches, const Event& event) {
    if (auto* next = nextResponder()) next->touchesCancelled(touches, event);
}

void Responder::motionEnded(EventSubtype motion) {
    if (auto* next = nextResponder()) next->motionEnded(motion);
}

void Responder::pressesBegan(KeyboardHIDUsage key) {
    if (auto* next = nextResponder()) next->pressesBegan(key);
}

}  // namespace ui
