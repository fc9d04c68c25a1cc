#pragma once

#include <memory>
#include <vector>

#include "ui/geometry/Size.h"
#include "ui/layout/LayoutConstraint.h"
#include "ui/views/View.h"

namespace vistrel {

// The two constraints that make the view's width and height equal to `size`; inactive, for the
// caller to activate with the rest of its layout.
std::vector<std::shared_ptr<ui::LayoutConstraint>> sizeConstraints(ui::View& view, ui::Size size);

}  // namespace vistrel
