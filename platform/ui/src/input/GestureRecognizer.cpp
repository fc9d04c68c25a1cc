/*
 * Base of the gesture recognizers. Subclasses read touches and call setState, which asks
 * shouldBegin on leaving possible and marks justRecognized_ for the TouchRouter to settle rivals.
 * It runs the actions for began, changed, ended and cancelled. The router fills touches_ and
 * router_ and calls reset once a recognizer's touches are gone.
 */
#include "ui/input/GestureRecognizer.h"

#include <algorithm>

#include "input/TouchRouter.h"
#include "ui/views/Touch.h"
#include "ui/views/View.h"

namespace ui {

void GestureRecognizer::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (!enabled) {
        // Disabling cancels a recognized gesture and fails a possible one that holds touches; an
        // idle recognizer stays possible.
        if (state_ == State::began || state_ == State::changed)
            setState(State::cancelled);
        else if (state_ == State::possible && !touches_.empty())
            setState(State::failed);
    }
}

reactive::AnyCancellable GestureRecognizer::addAction(Action action) {
    const std::uint64_t id = nextId_++;
    actions_->push_back({id, std::move(action)});
    std::weak_ptr<std::vector<Entry>> weak = actions_;
    // The cancellable holds the list weakly, so cancelling after the recognizer is gone does
    // nothing.
    return reactive::AnyCancellable([weak, id] {
        if (auto actions = weak.lock()) std::erase_if(*actions, [id](const Entry& e) { return e.id == id; });
    });
}

bool GestureRecognizer::shouldBegin() {
    if (!enabled_) return false;
    // A touch that passed through a view keeping taps from recognizers stops a recognizer that
    // yields to controls.
    if (yieldsToControls() && controlTakesTouch()) return false;
    if (!canBegin()) return false;
    auto d = delegate();
    return !d || d->gestureRecognizerShouldBegin(*this);
}

bool GestureRecognizer::controlTakesTouch() const {
    for (const auto& touch : touches_) {
        // Walks from each touch's hit view up to, but not including, this recognizer's view.
        for (View* v = touch->view().get(); v && v != view_; v = v->superview()) {
            if (v->keepsTapsFromRecognizers()) return true;
        }
    }
    return false;
}

bool GestureRecognizer::hitViewHasTouch(const Touch& touch) const {
    // Without a router, the hit view is taken to have the touch.
    return router_ ? router_->hitViewHasTouch(touch) : true;
}

void GestureRecognizer::setState(State state) {
    if (state == state_) {
        // A repeated changed still reports each move; any other repeated state does nothing.
        if (state == State::changed) sendActions();
        return;
    }
    // Only leaving possible for began or ended asks shouldBegin. A refusal turns it into failed,
    // and like possible, failed runs no action.
    if (state_ == State::possible && (state == State::began || state == State::ended)) {
        if (!shouldBegin())
            state = State::failed;
        else
            justRecognized_ = true;
    }
    state_ = state;
    if (state != State::failed && state != State::possible) sendActions();
}

void GestureRecognizer::sendActions() {
    // Actions may remove actions, or release the recognizer, while this runs.
    auto keep = weak_from_this().lock();
    // Actions run from a copy. Each entry runs only while it is still in the live list, so one
    // removed by an earlier action is skipped.
    auto snapshot = *actions_;
    for (auto& entry : snapshot) {
        bool alive =
            std::any_of(actions_->begin(), actions_->end(), [&](const Entry& e) { return e.id == entry.id; });
        if (alive) entry.action(*this);
    }
}

Point GestureRecognizer::location(const View* view) const {
    const View* target = view;
    Point inWindow = lastLocation_;
    if (!touches_.empty()) {
        Point sum;
        for (const auto& t : touches_) sum = sum + t->windowLocation();
        // Centroid of the touches in window coordinates: touches at (0,0) and (10,4) give (5,2).
        // With no touches, the last stored location is used.
        inWindow = sum * (1.0 / double(touches_.size()));
    }
    return target ? target->convertFrom(inWindow, nullptr) : inWindow;
}

void GestureRecognizer::updateLocation() {
    // The router calls this before taking a touch away, so an ended gesture still reports where it
    // was.
    lastLocation_ = location(nullptr);
}

void GestureRecognizer::touchesBegan(const TouchSet&, const Event&) {}
void GestureRecognizer::touchesMoved(const TouchSet&, const Event&) {}
void GestureRecognizer::touchesEnded(const TouchSet&, const Event&) {}

void GestureRecognizer::touchesCancelled(const TouchSet&, const Event&) {
    // Cancelled touches cancel a recognized gesture and fail a possible one.
    if (state_ == State::began || state_ == State::changed)
        setState(State::cancelled);
    else if (state_ == State::possible)
        setState(State::failed);
}

void GestureRecognizer::reset() {
    // Clearing justRecognized_ keeps a stale mark from reaching the router's settle in the next
    // gesture.
    state_ = State::possible;
    justRecognized_ = false;
}

}  // namespace ui
