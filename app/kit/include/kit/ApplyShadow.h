#pragma once

#include "ui/geometry/Color.h"
#include "ui/views/View.h"

namespace vistrel {

// A shadow of full opacity in `color` (whose alpha sets its strength), blurred by `radius`,
// moved down by `offsetY`.
void applyShadow(ui::View& view, ui::Color color, double radius, double offsetY);

}  // namespace vistrel
