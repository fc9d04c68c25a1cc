#pragma once

#include <functional>
#include <memory>

#include "ui/views/View.h"

namespace vistrel {

// The restoring half of a short input block: the returned step sets the view's
// isUserInteractionEnabled back to `enabled` if the view still exists, and does nothing
// otherwise. Schedule it with fundrel::after() once the view's interaction was turned off.
std::function<void()> enableUserInteraction(const std::shared_ptr<ui::View>& view, bool enabled);

}  // namespace vistrel
