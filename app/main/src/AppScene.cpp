/*
 * Keeps the root in step with the settings' onboard flag. Once its view loads, it subscribes
 * weakly, so the scene's going away ends the subscription. Each delivered value builds a fresh
 * HomeScene (onboarded) or ConsentScene, makes it the root and drops the previous root.
 */
#include "main/AppScene.h"

#include "fundrel_ui/ViewControllerContainment.h"
#include "scenes/consent/ConsentScene.h"
#include "scenes/home/HomeScene.h"
#include "support/BindWeak.h"

namespace vistrel {

void AppScene::viewDidLoad() {
    BaseContainerController::viewDidLoad();
    bindWeak(world_->settings->isOnboard.publisher(), std::static_pointer_cast<AppScene>(shared()),
             &AppScene::updateRoot)
        .store(subscriptions_);
}

void AppScene::updateRoot(bool isOnboard) {
    std::shared_ptr<ui::ViewController> screen;
    if (isOnboard) {
        screen = ui::make<HomeScene>(world_);
    } else {
        screen = ui::make<ConsentScene>(world_);
    }
    auto previous = rootViewController();
    setRootViewController(screen);
    fundrel_ui::dropFromParent(*previous);
    if (!screen->parent()) fundrel_ui::addFullscreenChild(*this, screen);
}

}  // namespace vistrel
