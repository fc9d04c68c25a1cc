#pragma once

#include <map>
#include <memory>
#include <vector>

#include "ui/views/Event.h"
#include "ui/views/Touch.h"

namespace ui {

class GestureRecognizer;

// Carries each touch of a window to the gesture recognizers of its hit view and the view's
// ancestors, then to the hit view. Recognizers see every phase first. A recognizer that
// recognizes fails the others of its touches (unless they may recognize together) and, when it
// cancels touches in view, ends the hit view's touch with touchesCancelled. While a recognizer
// that delays touches is still possible, the hit view's start waits (at most that recognizer's
// delay on the run loop's clock); it is handed over when the recognizer fails, and never when
// it recognizes.
class TouchRouter : public std::enable_shared_from_this<TouchRouter> {
public:
    TouchRouter() = default;
    ~TouchRouter();
    TouchRouter(const TouchRouter&) = delete;
    TouchRouter& operator=(const TouchRouter&) = delete;

    void deliver(TouchPhase phase, const std::shared_ptr<Touch>& touch, const Event& event);
    // Whether the hit view of `touch` has had touchesBegan.
    bool hitViewHasTouch(const Touch& touch) const;

private:
    enum class ViewState { waiting, tracking, cancelled };
    struct Route {
        std::shared_ptr<Touch> touch;
        std::vector<std::shared_ptr<GestureRecognizer>> recognizers;
        ViewState view = ViewState::tracking;
        bool delayScheduled = false;
    };

    void begin(Route& route, const Event& event);
    void settle(Route& route);
    bool isHeldBack(const Route& route) const;
    void handOver(Route& route, const Event& event);
    void scheduleDelay(Route& route);
    void finish(Route& route);
    static void sendToView(TouchPhase phase, const std::shared_ptr<Touch>& touch, const Event& event);

    std::map<const Touch*, Route> routes_;
};

}  // namespace ui
