#pragma once

#include <memory>
#include <vector>

#include "ui/layout/LayoutConstraint.h"
#include "ui/views/View.h"

namespace vistrel {

// Fits `view` centred into `container` (already its superview) as the largest rectangle of
// width / height = `ratio` within the container's size times `multiplier`: width and height
// equal to the container's at priority 500, at most the container's as required, width equal
// to height times the ratio, centres equal. Returns the activated constraints.
std::vector<std::shared_ptr<ui::LayoutConstraint>> constrainAspectFit(ui::View& view, ui::View& container,
                                                                      double multiplier, double ratio);

}  // namespace vistrel
