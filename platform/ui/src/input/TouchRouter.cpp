/*
 * Routes each touch between the gesture recognizers of its hit view and ancestors and the hit view
 * itself. begin collects the recognizers, gives them the touch and hands it to the view now or
 * after the delaying recognizers decide. Later phases reach each recognizer that is still active,
 * and settle fails rivals of a newly recognized one and may cancel the view's touch. finish
 * releases the recognizers and drops the route when the touch ends.
 */
#include "input/TouchRouter.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "foundation/MainQueue.h"
#include "ui/input/GestureRecognizer.h"
#include "ui/views/View.h"

namespace ui {

namespace {
using State = GestureRecognizer::State;

bool isActive(State s) {
    // Ended, failed and cancelled recognizers take no touches until reset.
    return s == State::possible || s == State::began || s == State::changed;
}
}  // namespace

TouchRouter::~TouchRouter() {
    // Recognizers of touches still down must not ask a router that is gone.
    for (auto& [touch, route] : routes_)
        for (auto& r : route.recognizers)
            if (r->router_ == this) r->router_ = nullptr;
}

void TouchRouter::sendToView(TouchPhase phase, const std::shared_ptr<Touch>& touch, const Event& event) {
    auto view = touch->view();
    // A touch whose view is gone is dropped.
    if (!view) return;
    TouchSet set{touch};
    switch (phase) {
        case TouchPhase::began:
            view->touchesBegan(set, event);
            break;
        case TouchPhase::moved:
            view->touchesMoved(set, event);
            break;
        case TouchPhase::ended:
            view->touchesEnded(set, event);
            break;
        case TouchPhase::cancelled:
            view->touchesCancelled(set, event);
            break;
        case TouchPhase::stationary:
            break;
    }
}

bool TouchRouter::hitViewHasTouch(const Touch& touch) const {
    auto it = routes_.find(&touch);
    // A touch with no route counts as held by its view; a waiting or cancelled one does not.
    return it == routes_.end() || it->second.view == ViewState::tracking;
}

void TouchRouter::deliver(TouchPhase phase, const std::shared_ptr<Touch>& touch, const Event& event) {
    // Recognizers and views called from here may let go of the router; this keeps it alive to the
    // end.
    auto keep = shared_from_this();
    if (phase == TouchPhase::began) {
        Route& route = routes_[touch.get()];
        // Routes are keyed by the touch's address; the route holds the touch so the key stays
        // valid.
        route.touch = touch;
        begin(route, event);
        return;
    }
    auto it = routes_.find(touch.get());
    // A touch with no route goes straight to its view.
    if (it == routes_.end()) return sendToView(phase, touch, event);
    Route& route = it->second;
    TouchSet set{touch};
    auto recognizers = route.recognizers;
    for (auto& r : recognizers) {
        if (!isActive(r->state())) continue;
        switch (phase) {
            case TouchPhase::moved:
                r->touchesMoved(set, event);
                break;
            case TouchPhase::ended:
                r->touchesEnded(set, event);
                break;
            case TouchPhase::cancelled:
                r->touchesCancelled(set, event);
                break;
            default:
                break;
        }
        // Settling after each recognizer lets one that just recognized fail its rivals before they
        // see this phase.
        settle(route);
    }
    bool ending = phase == TouchPhase::ended || phase == TouchPhase::cancelled;
    if (ending) {
        // A recognizer that has seen its touches go and is still possible has failed.
        for (auto& r : recognizers) {
            r->updateLocation();
            std::erase(r->touches_, touch);
            // A recognizer left with no touches can no longer recognize, so a possible one fails.
            if (r->touches_.empty() && r->state() == State::possible) r->setState(State::failed);
        }
        settle(route);
    }
    // The view waits until no delaying recognizer is still possible. Then it gets began and,
    // below, this same phase: a delaying recognizer that fails on a move lets the view see began
    // and then moved.
    if (route.view == ViewState::waiting && !isHeldBack(route)) handOver(route, event);
    if (route.view == ViewState::tracking) sendToView(phase, touch, event);
    // Recognizers are released only after the view has seen the end.
    if (ending) finish(route);
}

void TouchRouter::begin(Route& route, const Event& event) {
    const auto& touch = route.touch;
    // Recognizers of the hit view first, then of each ancestor.
    for (View* v = touch->view().get(); v; v = v->superview()) {
        for (const auto& r : v->gestureRecognizers()) {
            if (!r->isEnabled() || !isActive(r->state())) continue;
            // A recognizer whose delegate refuses the touch is left out and never sees it.
            if (auto d = r->delegate(); d && !d->gestureRecognizerShouldReceive(*r, *touch)) continue;
            route.recognizers.push_back(r);
        }
    }
    TouchSet set{touch};
    for (auto& r : route.recognizers) {
        r->router_ = this;
        // Every recognizer holds the touch before any touchesBegan, so touches() already includes
        // it.
        r->touches_.push_back(touch);
    }
    route.view = ViewState::waiting;
    auto recognizers = route.recognizers;
    for (auto& r : recognizers) {
        if (!isActive(r->state())) continue;
        r->touchesBegan(set, event);
        settle(route);
    }
    // A recognizer that recognized at once and cancels touches in view left the view cancelled, so
    // it never gets the touch.
    if (route.view != ViewState::waiting) return;
    if (isHeldBack(route))
        scheduleDelay(route);
    else
        handOver(route, event);
}

bool TouchRouter::isHeldBack(const Route& route) const {
    return std::any_of(route.recognizers.begin(), route.recognizers.end(), [](const auto& r) {
        return r->delaysTouchesBegan() && r->state() == State::possible;
    });
}

void TouchRouter::handOver(Route& route, const Event& event) {
    route.view = ViewState::tracking;
    sendToView(TouchPhase::began, route.touch, event);
}

void TouchRouter::scheduleDelay(Route& route) {
    double delay = std::numeric_limits<double>::infinity();
    for (const auto& r : route.recognizers)
        if (r->delaysTouchesBegan() && r->state() == State::possible)
            delay = std::min(delay, r->touchesBeganDelay());
    // The shortest delay among possible delaying recognizers wins: 0.15 and 0.3 give 0.15. Nothing
    // is scheduled when there is none, or when a delay is already pending.
    if (!std::isfinite(delay) || route.delayScheduled) return;
    route.delayScheduled = true;
    std::weak_ptr<TouchRouter> weak = weak_from_this();
    std::weak_ptr<Touch> weakTouch = route.touch;
    foundation::MainQueue::main()->after(delay, [weak, weakTouch] {
        auto self = weak.lock();
        auto touch = weakTouch.lock();
        if (!self || !touch) return;
        auto it = self->routes_.find(touch.get());
        // Nothing happens if the router or touch is gone, or the view was given the touch or
        // cancelled meanwhile.
        if (it == self->routes_.end() || it->second.view != ViewState::waiting) return;
        // A fresh event at the queue's present time stands for the touch.
        Event event(foundation::MainQueue::main()->now(), TouchSet{touch});
        self->handOver(it->second, event);
    });
}

void TouchRouter::settle(Route& route) {
    for (std::size_t i = 0; i < route.recognizers.size(); ++i) {
        auto r = route.recognizers[i];
        // Only a recognizer that setState marked on recognition acts here, and only once per mark.
        if (!r->justRecognized_) continue;
        r->justRecognized_ = false;
        for (auto& other : route.recognizers) {
            if (other == r || other->state() != State::possible) continue;
            auto together = [&](GestureRecognizer& a, GestureRecognizer& b) {
                auto d = a.delegate();
                return d && d->gestureRecognizerShouldRecognizeSimultaneously(a, b);
            };
            // A pair may recognize together when either delegate allows it; otherwise the possible
            // rival fails.
            if (!together(*r, *other) && !together(*other, *r)) other->setState(State::failed);
        }
        if (r->cancelsTouchesInView()) {
            // Only a view that had the touch is sent cancelled; a waiting one is simply never
            // handed it.
            bool viewHadTouch = route.view == ViewState::tracking;
            route.view = ViewState::cancelled;
            if (viewHadTouch) {
                Event event(foundation::MainQueue::main()->now(), TouchSet{route.touch});
                sendToView(TouchPhase::cancelled, route.touch, event);
            }
        }
    }
}

void TouchRouter::finish(Route& route) {
    auto touch = route.touch;
    for (auto& r : route.recognizers) {
        std::erase(r->touches_, touch);
        if (r->touches_.empty()) {
            // A recognizer whose last touch finished mid-gesture is cancelled, then released from
            // this router and reset.
            if (r->state() == State::began || r->state() == State::changed) r->setState(State::cancelled);
            r->router_ = nullptr;
            r->reset();
        }
    }
    // Erasing destroys the route, so `route` must not be used after this.
    routes_.erase(touch.get());
}

}  // namespace ui
