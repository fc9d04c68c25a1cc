#pragma once

#include <memory>

#include "ui/controllers/ViewController.h"

namespace fundrel_ui {

// Makes `child` a child controller of `parent` whose view fills the parent's view.
void addFullscreenChild(ui::ViewController& parent, const std::shared_ptr<ui::ViewController>& child);

// Takes a child controller out of its parent: its view leaves the parent's view and it stops being
// a child. A controller without a parent is left as it is.
void dropFromParent(ui::ViewController& child);

// The top of the chain of controllers that `controller` presents, or `controller` itself when it
// presents nothing.
std::shared_ptr<ui::ViewController> topPresentedViewController(ui::ViewController& controller);

}  // namespace fundrel_ui
