/*
 * Styles an extended button from a ButtonStyle. It sets a stretchable background image for the
 * normal and highlighted states, the title color and tint, and the content, title and image
 * insets. It also sets how the title label fits its text, and a fixed soft shadow.
 */
#include "kit/ApplyStyle.h"

#include "fundrel_ui/ColorImage.h"

namespace vistrel {

void applyStyle(fundrel_ui::ExtendedButton& button, const ButtonStyle& style) {
    double r = style.cornerRadius;
    // The image is 2r+1 square with r-point caps on every side, so only its one-point middle
    // stretches: r = 8 gives a 17 by 17 image with 8-point caps.
    auto background =
        fundrel_ui::image(style.backgroundColor, {2 * r + 1, 2 * r + 1}, r).resizableImage({r, r, r, r});
    button.setBackgroundImage(background, ui::ControlState::normal);
    button.setBackgroundImage(background, ui::ControlState::highlighted);

    button.setTitleColor(style.titleColor, ui::ControlState::normal);
    button.setTintColor(style.titleColor);

    button.setContentEdgeInsets({0, r / 2, 0, r / 2});
    button.setTitleEdgeInsets({0, style.spacing, 0, 0});
    button.setImageEdgeInsets({0, 0, 0, style.spacing});

    const auto& title = button.titleLabel();
    title->setNumberOfLines(style.numberOfLines);
    title->setFont(style.font);
    title->setAdjustsFontSizeToFitWidth(true);
    title->setBaselineAdjustment(ui::BaselineAdjustment::alignCenters);

    button.setShadowColor(style.shadowColor);
    button.layer().setShadowOffset({0, 3});
    button.layer().setShadowRadius(6);
    button.layer().setShadowOpacity(0.4);
}

}  // namespace vistrel
