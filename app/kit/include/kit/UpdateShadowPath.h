#pragma once

#include "ui/views/View.h"

namespace vistrel {

// Sets the layer's shadow path to the view's current bounds rounded by the layer's corner
// radius. Run after layout, when the bounds are final.
void updateShadowPath(ui::View& view);

}  // namespace vistrel
