#pragma once

#include "ui/drawing/Font.h"
#include "ui/geometry/Color.h"

namespace vistrel {

// A button's look in one record: rounded background, colours, font and shadow (see apply()).
struct ButtonStyle {
    ui::Color backgroundColor;
    ui::Color titleColor;
    ui::Color shadowColor;
    double cornerRadius = 0;
    double spacing = 0;  // between the image and the title
    ui::Font font;
    int numberOfLines = 1;
};

}  // namespace vistrel
