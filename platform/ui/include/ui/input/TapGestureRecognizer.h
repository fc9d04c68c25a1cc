#pragma once

#include "ui/input/GestureRecognizer.h"

namespace ui {

// A discrete tap: the touch goes up near where it went down (within allowableMovement), with
// the given count of quick taps. A control between the touch and the recognizer's view takes the
// tap instead.
class TapGestureRecognizer : public GestureRecognizer {
public:
    static constexpr double allowableMovement = 10;

    int numberOfTapsRequired() const { return tapsRequired_; }
    void setNumberOfTapsRequired(int taps) { tapsRequired_ = taps < 1 ? 1 : taps; }

protected:
    void touchesBegan(const TouchSet& touches, const Event& event) override;
    void touchesMoved(const TouchSet& touches, const Event& event) override;
    void touchesEnded(const TouchSet& touches, const Event& event) override;
    bool yieldsToControls() const override { return true; }

private:
    int tapsRequired_ = 1;
    Point start_;
};

}  // namespace ui
