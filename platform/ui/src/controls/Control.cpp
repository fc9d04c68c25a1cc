/*
 * Follows one touch at a time through the touch handlers and turns its path into control events,
 * highlight changes and calls to the overridable tracking hooks. Actions live in a shared vector
 * keyed by id. addAction returns a cancellable that erases its entry through a weak pointer, so
 * cancelling after the control is gone does nothing. sendActions iterates a copy, so actions may
 * add or remove actions or release the control mid-send. Enabled, selected and highlighted combine
 * into state(), and each change of one calls stateDidChange.
 */
#include "ui/controls/Control.h"

#include <algorithm>

#include "ui/views/Touch.h"

namespace ui {

namespace {
// Whether `touches` hold `tracked`, the touch a control follows (if any).
bool holds(const TouchSet& touches, const std::shared_ptr<Touch>& tracked) {
    return tracked && std::find(touches.begin(), touches.end(), tracked) != touches.end();
}
}  // namespace

Control::Control() = default;
Control::Control(const Rect& frame) : View(frame) {}

reactive::AnyCancellable Control::addAction(ControlEvents events, Action action) {
    // Ids only grow, so a cancellable can never remove a later action that reused its id.
    const std::uint64_t id = nextId_++;
    actions_->push_back({id, events, std::move(action)});
    std::weak_ptr<std::vector<Entry>> weak = actions_;
    return reactive::AnyCancellable([weak, id] {
        if (auto actions = weak.lock()) std::erase_if(*actions, [id](const Entry& e) { return e.id == id; });
    });
}

void Control::sendActions(ControlEvents events, const Event* event) {
    // Actions may add or remove actions, or release the control, while this runs.
    auto keep = shared();
    // Iterating a copy means actions added during this send are not run until the next one.
    auto snapshot = *actions_;
    for (auto& entry : snapshot) {
        if (!intersects(entry.events, events)) continue;
        // An entry removed by an earlier action in this same send is skipped.
        bool stillThere =
            std::any_of(actions_->begin(), actions_->end(), [&](const Entry& e) { return e.id == entry.id; });
        if (stillThere) entry.action(*this, event);
    }
}

ControlEvents Control::allControlEvents() const {
    ControlEvents all = ControlEvents::none;
    for (auto& entry : *actions_) all = all | entry.events;
    return all;
}

void Control::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Disabling also clears the highlight directly, so stateDidChange runs once for both changes.
    if (!enabled && highlighted_) highlighted_ = false;
    stateDidChange();
    setNeedsDisplay();
}

void Control::setSelected(bool selected) {
    if (selected_ == selected) return;
    selected_ = selected;
    stateDidChange();
    setNeedsDisplay();
}

void Control::setHighlighted(bool highlighted) {
    if (highlighted_ == highlighted) return;
    highlighted_ = highlighted;
    stateDidChange();
    setNeedsDisplay();
}

ControlState Control::state() const {
    // The three flags combine bitwise; with none set, s stays 0.
    unsigned s = 0;
    if (highlighted_) s |= unsigned(ControlState::highlighted);
    if (!enabled_) s |= unsigned(ControlState::disabled);
    if (selected_) s |= unsigned(ControlState::selected);
    return ControlState(s);
}

bool Control::beginTracking(const Touch&, const Event*) {
    return true;
}
bool Control::continueTracking(const Touch&, const Event*) {
    return true;
}
void Control::endTracking(const Touch*, const Event*) {}
void Control::cancelTracking(const Event*) {}

bool Control::isInsideForTracking(Point point) const {
    // The negative inset grows the bounds by trackingMargin on every side, so a drag may stray
    // slightly outside and still count as inside.
    return bounds().insetBy(-trackingMargin, -trackingMargin).contains(point);
}

void Control::touchesBegan(const TouchSet& touches, const Event& event) {
    // A disabled control takes the touch and does nothing with it.
    if (!enabled_ || trackedTouch_ || touches.empty()) return;
    auto keep = shared();
    // Only the first touch is followed; others are ignored until it ends or is cancelled.
    trackedTouch_ = touches.front();
    touchInside_ = true;
    // If beginTracking returns false, continueTracking is never called for this touch.
    tracking_ = beginTracking(*trackedTouch_, &event);
    setHighlighted(true);
    // A tap count above 1 adds touchDownRepeat to touchDown.
    sendActions(trackedTouch_->tapCount() > 1 ? ControlEvents::touchDown | ControlEvents::touchDownRepeat
                                              : ControlEvents::touchDown,
                &event);
}

void Control::touchesMoved(const TouchSet& touches, const Event& event) {
    if (!holds(touches, trackedTouch_)) return;
    auto keep = shared();
    bool wasInside = touchInside_;
    touchInside_ = isInsideForTracking(trackedTouch_->location(this));
    setHighlighted(touchInside_);
    // Once continueTracking returns false, it is not called again for this touch.
    if (tracking_) tracking_ = continueTracking(*trackedTouch_, &event);
    ControlEvents events = touchInside_ ? ControlEvents::touchDragInside : ControlEvents::touchDragOutside;
    // Crossing the tracking boundary adds enter or exit on top of the inside or outside drag
    // event.
    if (touchInside_ != wasInside)
        events = events | (touchInside_ ? ControlEvents::touchDragEnter : ControlEvents::touchDragExit);
    sendActions(events, &event);
}

void Control::touchesEnded(const TouchSet& touches, const Event& event) {
    if (!holds(touches, trackedTouch_)) return;
    auto keep = shared();
    // trackedTouch_ is cleared before the hooks and actions run, so a new touch can begin tracking
    // from inside them.
    auto touch = std::move(trackedTouch_);
    touchInside_ = isInsideForTracking(touch->location(this));
    tracking_ = false;
    setHighlighted(false);
    endTracking(touch.get(), &event);
    sendActions(touchInside_ ? ControlEvents::touchUpInside : ControlEvents::touchUpOutside, &event);
    // Actions sent above still see touchInside_ at the touch's final position.
    touchInside_ = false;
}

void Control::touchesCancelled(const TouchSet& touches, const Event& event) {
    if (!holds(touches, trackedTouch_)) return;
    auto keep = shared();
    trackedTouch_.reset();
    tracking_ = false;
    touchInside_ = false;
    setHighlighted(false);
    cancelTracking(&event);
    sendActions(ControlEvents::touchCancel, &event);
}

}  // namespace ui
