#pragma once

#include <utility>

#include "fundrel_ui/ExtendedButton.h"
#include "kit/Pressable.h"
#include "reactive/AnyCancellable.h"

namespace vistrel {

// The application's standard button: shrinks to pressScale over pressDuration while highlighted
// and grows back when released, keeping full opacity. It keeps the handles of actions that serve
// the button itself (the press feedback of makeButton).
class PressableButton : public fundrel_ui::ExtendedButton, public Pressable {
public:
    static constexpr double defaultPressScale = 0.975;
    static constexpr double defaultPressDuration = 0.15;

    PressableButton();
    explicit PressableButton(const ui::Rect& frame);

    double pressScale() const override { return pressScale_; }
    virtual void setPressScale(double scale) { pressScale_ = scale; }
    double pressDuration() const override { return pressDuration_; }
    virtual void setPressDuration(double seconds) { pressDuration_ = seconds; }
    bool isPressed() const override { return isHighlighted(); }

    void setHighlighted(bool highlighted) override;

    // Keeps `subscription` as long as the button lives.
    void keep(reactive::AnyCancellable subscription) { std::move(subscription).store(subscriptions_); }

private:
    double pressScale_ = defaultPressScale;
    double pressDuration_ = defaultPressDuration;
    // Last, so the subscriptions end before anything they reach goes.
    reactive::CancellableSet subscriptions_;
};

}  // namespace vistrel
