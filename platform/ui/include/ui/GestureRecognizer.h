#pragma once

#include <memory>

namespace ui {

class GestureRecognizer;
class View;

// Answers a recognizer's questions; held weakly.
class GestureRecognizerDelegate {
public:
    virtual ~GestureRecognizerDelegate() = default;
    // Whether the recognizer may leave the possible state and begin recognizing.
    virtual bool gestureRecognizerShouldBegin(GestureRecognizer& recognizer) {
        (void)recognizer;
        return true;
    }
};

// The common part of gesture recognizers: the view it watches, a delegate, an enabled flag and
// a state. Kinds of gestures derive from it.
class GestureRecognizer : public std::enable_shared_from_this<GestureRecognizer> {
public:
    enum class State { possible, began, changed, ended, cancelled, failed };

    virtual ~GestureRecognizer() = default;

    View* view() const { return view_; }
    void setView(View* view) { view_ = view; }
    std::shared_ptr<GestureRecognizerDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<GestureRecognizerDelegate>& delegate) { delegate_ = delegate; }
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    State state() const { return state_; }

    // Asks the delegate whether to begin (true without a delegate).
    bool shouldBegin() {
        auto d = delegate();
        return !d || d->gestureRecognizerShouldBegin(*this);
    }

protected:
    void setState(State state) { state_ = state; }

private:
    View* view_ = nullptr;
    std::weak_ptr<GestureRecognizerDelegate> delegate_;
    bool enabled_ = true;
    State state_ = State::possible;
};

}  // namespace ui
