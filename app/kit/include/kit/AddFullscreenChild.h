#pragma once

#include <memory>

#include "ui/ViewController.h"

namespace vistrel {

// Makes `child` a child controller of `parent` whose view fills the parent's view.
void addFullscreenChild(ui::ViewController& parent, const std::shared_ptr<ui::ViewController>& child);

}  // namespace vistrel
