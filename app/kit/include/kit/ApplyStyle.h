#pragma once

#include "fundrel_ui/ExtendedButton.h"
#include "kit/ButtonStyle.h"

namespace vistrel {

// Gives a button the style's look: a background of its colour with corners of its radius that
// stretches to any size (normal and highlighted), its title colour (also the tint), content
// insets of half the radius left and right, its spacing between image and title, its font and
// lines (shrinking to fit the width, centres aligned), its shadow colour, and a soft shadow
// below (offset 3, radius 6, opacity 0.4).
void applyStyle(fundrel_ui::ExtendedButton& button, const ButtonStyle& style);

}  // namespace vistrel
