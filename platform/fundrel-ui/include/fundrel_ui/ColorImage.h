#pragma once

#include "ui/drawing/Image.h"
#include "ui/geometry/Color.h"
#include "ui/geometry/Size.h"

namespace fundrel_ui {

// A rectangle of `size` points filled with `color`, its corners rounded by `cornerRadius` (clear
// outside them), at the main screen's scale. An empty size gives a null image.
ui::Image image(ui::Color color, ui::Size size, double cornerRadius = 0);

}  // namespace fundrel_ui
