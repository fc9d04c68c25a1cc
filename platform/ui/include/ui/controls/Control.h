#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "reactive/AnyCancellable.h"
#include "ui/controls/ControlEvents.h"
#include "ui/views/View.h"

namespace ui {

// A view that turns touches into control events and sends them to its actions. A touch that
// begins in an enabled control is tracked: highlighted while inside, touch-down at the start,
// drag enter/exit/inside/outside while it moves (inside means within the bounds widened by
// trackingMargin), touch-up inside or outside at the end, cancel when the system takes it.
class Control : public View {
public:
    static constexpr double trackingMargin = 70;

    Control();
    explicit Control(const Rect& frame);

    using Action = std::function<void(Control& sender, const Event* event)>;
    // Runs `action` for any of `events` while the returned handle lives (and the control does):
    // cancelling or dropping the handle removes the action, the others keep their order. Whoever
    // the action serves keeps the handle, for as long as it wants the action.
    [[nodiscard]] reactive::AnyCancellable addAction(ControlEvents events, Action action);
    // A member function of a target held weakly, for as long as the control lives: the control
    // keeps the pair, and the action stops when the target is gone.
    template <class T>
    void addTarget(const std::shared_ptr<T>& target, void (T::*method)(), ControlEvents events) {
        std::weak_ptr<T> weak = target;
        actions_->push_back({nextId_++, events, [weak, method](Control&, const Event*) {
                                 if (auto strong = weak.lock()) ((*strong).*method)();
                             }});
    }
    // Runs the actions registered for any of `events`, in the order they were added.
    virtual void sendActions(ControlEvents events, const Event* event = nullptr);
    ControlEvents allControlEvents() const;
    std::size_t actionCount() const { return actions_->size(); }

    bool isEnabled() const { return enabled_; }
    bool keepsTapsFromRecognizers() const override { return isEnabled(); }
    virtual void setEnabled(bool enabled);
    bool isSelected() const { return selected_; }
    virtual void setSelected(bool selected);
    bool isHighlighted() const { return highlighted_; }
    virtual void setHighlighted(bool highlighted);
    ControlState state() const;
    bool isTracking() const { return tracking_; }
    bool isTouchInside() const { return touchInside_; }

    // Tracking hooks; return false from begin or continue to stop tracking.
    virtual bool beginTracking(const Touch& touch, const Event* event);
    virtual bool continueTracking(const Touch& touch, const Event* event);
    virtual void endTracking(const Touch* touch, const Event* event);
    virtual void cancelTracking(const Event* event);

    void touchesBegan(const TouchSet& touches, const Event& event) override;
    void touchesMoved(const TouchSet& touches, const Event& event) override;
    void touchesEnded(const TouchSet& touches, const Event& event) override;
    void touchesCancelled(const TouchSet& touches, const Event& event) override;

protected:
    // Runs whenever the state changes (enabled, selected, highlighted); called by the control.
    virtual void stateDidChange() {}
    // Whether a point (in the control's coordinates) counts as inside for tracking.
    virtual bool isInsideForTracking(Point point) const;

private:
    struct Entry {
        std::uint64_t id;
        ControlEvents events;
        Action action;
    };
    // Shared with the handles of addAction(), which reach it weakly: a handle works even for an
    // action added before the control was shared, and does nothing once the control is gone.
    std::shared_ptr<std::vector<Entry>> actions_ = std::make_shared<std::vector<Entry>>();
    std::uint64_t nextId_ = 1;
    std::shared_ptr<Touch> trackedTouch_;
    bool enabled_ = true;
    bool selected_ = false;
    bool highlighted_ = false;
    bool tracking_ = false;
    bool touchInside_ = false;
};

}  // namespace ui
