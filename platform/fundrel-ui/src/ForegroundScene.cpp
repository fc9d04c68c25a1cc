#include "fundrel_ui/ForegroundScene.h"

#include "ui/hosts/Application.h"

namespace fundrel_ui {

// The key window, but only while the application is active; otherwise null.
std::shared_ptr<ui::Window> foregroundScene() {
    auto& application = ui::Application::shared();
    if (application.state() != ui::ApplicationState::active) return nullptr;
    return application.keyWindow();
}

}  // namespace fundrel_ui
