#pragma once

#include "ui/drawing/Font.h"

namespace fundrel_ui {

// The interface font of the system at a size in points and a weight.
ui::Font systemFont(double size, ui::FontWeight weight = ui::FontWeight::regular);

}  // namespace fundrel_ui
