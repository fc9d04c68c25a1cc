#include "main/TweakWindow.h"

namespace vistrel {

void TweakWindow::motionEnded(ui::EventSubtype motion) {
    bool isGesture = gesture_ == GestureType::shake && motion == ui::EventSubtype::motionShake;
    // A disabled store hands out only defaults: no tweak is offered.
    if (isGesture) return;
    ui::Window::motionEnded(motion);
}

}  // namespace vistrel
