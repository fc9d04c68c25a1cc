#pragma once

#include "ui/geometry/Size.h"
#include "ui/scrolling/CollectionViewFlowLayout.h"

namespace fundrel_ui {

// The area a flow layout lays its items out in: its collection view's bounds less the adjusted
// content inset and the section inset. Zero for a layout without a collection view; never
// negative.
ui::Size workspaceSize(const ui::CollectionViewFlowLayout& layout);

}  // namespace fundrel_ui
