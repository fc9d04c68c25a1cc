#pragma once

#include <memory>

#include "ui/views/Window.h"

namespace fundrel_ui {

// The scene the user sees and works in. Windows stand in for window scenes here: the key window
// while the application is active, else none.
std::shared_ptr<ui::Window> foregroundScene();

}  // namespace fundrel_ui
