/*
 * A button that can dim itself to a chosen alpha while highlighted, can show a layer shadow
 * colour, and can use a tap area inset from its bounds.
 */
#include "fundrel_ui/ExtendedButton.h"

namespace fundrel_ui {

void ExtendedButton::setHightlightAlpha(double alpha) {
    highlightAlpha_ = alpha;
    // alphaBeforeHighlight_ is only set while highlighted, so a new alpha shows at once during a
    // press.
    if (alphaBeforeHighlight_) setAlpha(alpha);
}

void ExtendedButton::setShadowColor(std::optional<ui::Color> color) {
    shadowColor_ = color;
    if (color) layer().setShadowColor(*color);
}

void ExtendedButton::setHighlighted(bool highlighted) {
    ui::Button::setHighlighted(highlighted);
    // The alpha from before the highlight is saved only once, so repeated highlight calls do not
    // save the dimmed value. The saved alpha is restored when the highlight ends.
    if (highlighted && !alphaBeforeHighlight_) {
        alphaBeforeHighlight_ = alpha();
        setAlpha(highlightAlpha_);
    } else if (!highlighted && alphaBeforeHighlight_) {
        setAlpha(*alphaBeforeHighlight_);
        alphaBeforeHighlight_.reset();
    }
}

bool ExtendedButton::pointInside(ui::Point point, const ui::Event*) const {
    ui::Rect area = bounds().inset(tapAreaInsets_);
    // Insets that leave no area mean the button takes no touches at all.
    return area.width() > 0 && area.height() > 0 && area.contains(point);
}

bool ExtendedButton::isInsideForTracking(ui::Point point) const {
    // A touch that has started keeps counting as inside while it stays within trackingMargin
    // outside the tap area.
    return bounds().inset(tapAreaInsets_).insetBy(-trackingMargin, -trackingMargin).contains(point);
}

}  // namespace fundrel_ui
