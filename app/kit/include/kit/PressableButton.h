#pragma once

#include "fundrel_ui/ExtendedButton.h"
#include "kit/Pressable.h"
#include "support/HasCancellables.h"

namespace vistrel {

// The application's standard button: shrinks to pressScale over pressDuration while highlighted
// and grows back when released, keeping full opacity. It keeps the handles of actions that serve
// the button itself (the press feedback of makeButton) in its store of cancellables.
class PressableButton : public fundrel_ui::ExtendedButton, public Pressable, public HasCancellables {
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

private:
    double pressScale_ = defaultPressScale;
    double pressDuration_ = defaultPressDuration;
};

}  // namespace vistrel
