#pragma once

#include "ui/controls/Control.h"

namespace ui {

// An on/off switch of the toolkit's size (51 x 31). A tap toggles it and sends value-changed;
// setOn() from code sends nothing.
class Switch : public Control {
public:
    static constexpr Size size{51, 31};

    Switch();
    explicit Switch(const Rect& frame);

    bool isOn() const { return on_; }
    void setOn(bool on, bool animated = false);

    Color onTintColor() const { return onTint_; }
    void setOnTintColor(Color color);
    Color thumbTintColor() const { return thumbTint_; }
    void setThumbTintColor(Color color);

    Size intrinsicContentSize() const override { return size; }
    Size sizeThatFits(Size) const override { return size; }
    void endTracking(const Touch* touch, const Event* event) override;
    void draw(GraphicsContext& context) const override;
    bool hasContent() const override { return true; }

protected:
    Size adjustedSize(Size) const override { return size; }

private:
    bool on_ = false;
    Color onTint_ = Color::hex(0x34C759);
    Color thumbTint_ = Color::white();
};

}  // namespace ui
