#pragma once

#include <memory>

#include "ui/geometry/EdgeInsets.h"
#include "ui/views/View.h"

namespace fundrel_ui {

// Adds `view` to `container` with its four edges pinned to the container's, each inset inwards
// by its inset.
void fill(const std::shared_ptr<ui::View>& view, ui::View& container, ui::EdgeInsets insets = {});

}  // namespace fundrel_ui
