#pragma once

#include <memory>

#include "ui/controls/Control.h"

namespace ui {

// An on/off switch of the toolkit's size (51 x 31): a track, filled with the on tint while on, and
// a round thumb at the track's end for the state. A tap toggles it, slides the thumb over and sends
// value-changed; setOn() from code sends nothing, and slides the thumb only when asked to animate
// (else the thumb stands at its end at once, also when a slide was under way).
class Switch : public Control {
public:
    static constexpr Size size{51, 31};
    // How long the thumb takes from one end to the other.
    static constexpr double slideDuration = 0.25;

    Switch();
    explicit Switch(const Rect& frame);

    bool isOn() const { return on_; }
    void setOn(bool on, bool animated = false);

    Color onTintColor() const { return onTint_; }
    void setOnTintColor(Color color);
    Color thumbTintColor() const;
    void setThumbTintColor(Color color);

    // The thumb, in the switch's coordinates: its frame is the model, its layer's presentation
    // what is on screen while it slides.
    const std::shared_ptr<View>& thumbView() const { return thumb_; }

    Size intrinsicContentSize() const override { return size; }
    Size sizeThatFits(Size) const override { return size; }
    void endTracking(const Touch* touch, const Event* event) override;
    void draw(GraphicsContext& context) const override;
    bool hasContent() const override { return true; }

protected:
    void stateDidChange() override;
    Size adjustedSize(Size) const override { return size; }

private:
    class Thumb;

    // The thumb's frame at the end of the track for the current state.
    Rect thumbFrame() const;

    bool on_ = false;
    Color onTint_ = Color::hex(0x34C759);
    std::shared_ptr<View> thumb_;
};

}  // namespace ui
