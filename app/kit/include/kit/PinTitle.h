#pragma once

#include <memory>

#include "ui/views/View.h"

namespace vistrel {

// Adds `title` to `root` as a screen's title: its top on the top of the safe area, centred across
// it, `height` points high; its width is left to its text (or to what the caller adds).
void pinTitle(ui::View& root, const std::shared_ptr<ui::View>& title, double height);

}  // namespace vistrel
