#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "reactive/AnyCancellable.h"
#include "ui/geometry/Point.h"
#include "ui/input/GestureRecognizerDelegate.h"
#include "ui/views/Event.h"

namespace ui {

class TouchRouter;
class View;

// Watches the touches of a view (and of its subviews) for one gesture, and calls its actions
// as the gesture goes through its states. A discrete gesture (a tap) goes from possible to ended
// or failed; a continuous one (a pan) to began, changed as it moves, then ended or cancelled.
// Leaving the possible state asks the delegate first; when the gesture is recognized, the
// window ends the touches of the hit view (cancelsTouchesInView) and fails the other recognizers
// of the touches. Once its touches are gone it is reset to possible. The base recognizes
// nothing; kinds of gestures derive from it. Added to a view with View::addGestureRecognizer.
class GestureRecognizer : public std::enable_shared_from_this<GestureRecognizer> {
public:
    enum class State { possible, began, changed, ended, cancelled, failed };

    GestureRecognizer() = default;
    virtual ~GestureRecognizer() = default;
    GestureRecognizer(const GestureRecognizer&) = delete;
    GestureRecognizer& operator=(const GestureRecognizer&) = delete;

    View* view() const { return view_; }
    // Set by View::addGestureRecognizer and removeGestureRecognizer.
    void setView(View* view) { view_ = view; }
    std::shared_ptr<GestureRecognizerDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<GestureRecognizerDelegate>& delegate) { delegate_ = delegate; }
    bool isEnabled() const { return enabled_; }
    // Disabling stops a gesture in progress.
    void setEnabled(bool enabled);
    State state() const { return state_; }

    // Whether recognizing ends the touches of the hit view (they get touchesCancelled).
    bool cancelsTouchesInView() const { return cancelsTouchesInView_; }
    void setCancelsTouchesInView(bool cancels) { cancelsTouchesInView_ = cancels; }
    // Whether the hit view gets a touch only once this recognizer has failed (or after
    // touchesBeganDelay()).
    bool delaysTouchesBegan() const { return delaysTouchesBegan_; }
    void setDelaysTouchesBegan(bool delays) { delaysTouchesBegan_ = delays; }
    // How long a delayed touch is held back at most; forever unless a kind says otherwise.
    virtual double touchesBeganDelay() const { return std::numeric_limits<double>::infinity(); }

    // Actions run on every state change but to failed and possible.
    using Action = std::function<void(GestureRecognizer& recognizer)>;
    // Runs `action` while the returned handle lives (and the recognizer does): cancelling or
    // dropping the handle removes the action. Whoever the action serves keeps the handle.
    [[nodiscard]] reactive::AnyCancellable addAction(Action action);
    // A member function of a target held weakly, for as long as the recognizer lives: the
    // recognizer keeps the pair, and the action stops when the target is gone.
    template <class T, class R>
    void addTarget(const std::shared_ptr<T>& target, void (T::*method)(R&)) {
        std::weak_ptr<T> weak = target;
        actions_->push_back({nextId_++, [weak, method](GestureRecognizer& recognizer) {
                                 if (auto strong = weak.lock())
                                     ((*strong).*method)(static_cast<R&>(recognizer));
                             }});
    }

    // Asks the delegate (and the kind of gesture) whether to begin; true without a delegate.
    bool shouldBegin();

    // Where the gesture is: the centre of its touches (their last place once they ended), in
    // `view`'s coordinates (the window's when null).
    Point location(const View* view) const;
    std::size_t numberOfTouches() const { return touches_.size(); }

protected:
    // Touches from the window, before the hit view gets them; the window's touch router, a friend,
    // is the one caller of these and of reset().
    virtual void touchesBegan(const TouchSet& touches, const Event& event);
    virtual void touchesMoved(const TouchSet& touches, const Event& event);
    virtual void touchesEnded(const TouchSet& touches, const Event& event);
    virtual void touchesCancelled(const TouchSet& touches, const Event& event);
    // Back to possible once the touches are gone; kinds clear their own state here.
    virtual void reset();

    // Moves to `state`. Leaving possible for began or ended asks shouldBegin() and fails
    // instead when refused.
    void setState(State state);
    // A kind's own condition for beginning.
    virtual bool canBegin() { return true; }
    // Whether a control between the touch and this recognizer's view takes the touch first
    // (taps do: a button gets its tap, not the tap recognizer of its ancestor).
    virtual bool yieldsToControls() const { return false; }
    const TouchSet& touches() const { return touches_; }
    // Whether the hit view of `touch` got its start (it is not held back).
    bool hitViewHasTouch(const Touch& touch) const;

private:
    friend class TouchRouter;
    struct Entry {
        std::uint64_t id;
        Action action;
    };
    void sendActions();
    bool controlTakesTouch() const;
    void updateLocation();

    View* view_ = nullptr;
    std::weak_ptr<GestureRecognizerDelegate> delegate_;
    bool enabled_ = true;
    State state_ = State::possible;
    bool cancelsTouchesInView_ = true;
    bool delaysTouchesBegan_ = false;
    bool justRecognized_ = false;
    // Shared with the handles of addAction(), which reach it weakly.
    std::shared_ptr<std::vector<Entry>> actions_ = std::make_shared<std::vector<Entry>>();
    std::uint64_t nextId_ = 1;
    TouchSet touches_;
    Point lastLocation_;
    const TouchRouter* router_ = nullptr;
};

}  // namespace ui
