#include "main/AppScene.h"

#include "fundrel_ui/ViewControllerContainment.h"
#include "scenes/consent/ConsentScene.h"
#include "scenes/home/HomeScene.h"

namespace vistrel {

void AppScene::viewDidLoad() {
    BaseContainerController::viewDidLoad();
    std::weak_ptr<AppScene> weakSelf = std::static_pointer_cast<AppScene>(shared());
    storeCancellable(world_->settings->isOnboard.publisher().sink([weakSelf](const bool& isOnboard) {
        if (auto self = weakSelf.lock()) self->updateRoot(isOnboard);
    }));
}

void AppScene::updateRoot(bool isOnboard) {
    std::shared_ptr<ui::ViewController> screen;
    if (isOnboard) {
        screen = std::make_shared<HomeScene>(world_);
    } else {
        screen = std::make_shared<ConsentScene>(world_);
    }
    auto previous = rootViewController();
    setRootViewController(screen);
    fundrel_ui::dropFromParent(*previous);
    if (!screen->parent()) fundrel_ui::addFullscreenChild(*this, screen);
}

}  // namespace vistrel
