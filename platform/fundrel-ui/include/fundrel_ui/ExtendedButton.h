#pragma once

#include <optional>

#include "ui/controls/Button.h"

namespace fundrel_ui {

// A button whose touch area can reach beyond its bounds, which dims while highlighted, and whose
// shadow colour is a property of its own.
class ExtendedButton : public ui::Button {
public:
    static constexpr double defaultHighlightAlpha = 0.5;

    ExtendedButton() = default;
    explicit ExtendedButton(const ui::Rect& frame) : ui::Button(frame) {}

    // The touch area is the bounds inset by these; negative insets widen it.
    ui::EdgeInsets tapAreaInsets() const { return tapAreaInsets_; }
    void setTapAreaInsets(ui::EdgeInsets insets) { tapAreaInsets_ = insets; }

    // The button's alpha while highlighted; its own alpha comes back when the highlight ends.
    double hightlightAlpha() const { return highlightAlpha_; }
    void setHightlightAlpha(double alpha);

    // The colour of the layer's shadow; none leaves the layer's own.
    std::optional<ui::Color> shadowColor() const { return shadowColor_; }
    void setShadowColor(std::optional<ui::Color> color);

    void setHighlighted(bool highlighted) override;
    bool pointInside(ui::Point point, const ui::Event* event) const override;

protected:
    bool isInsideForTracking(ui::Point point) const override;

private:
    ui::EdgeInsets tapAreaInsets_;
    double highlightAlpha_ = defaultHighlightAlpha;
    std::optional<ui::Color> shadowColor_;
    std::optional<double> alphaBeforeHighlight_;
};

}  // namespace fundrel_ui
