#pragma once

#include <memory>

#include "kit/BaseContainerController.h"
#include "reactive/AnyCancellable.h"
#include "world/AppWorld.h"

namespace vistrel {

// The launch window's root for the whole process. It shows the consent screen while the user is
// not onboarded and the home screen once they are, following every value of the onboarding flag:
// each delivered value replaces the shown screen with a new one, and the replaced screen goes.
// The world it is made with is handed down to every screen it shows.
class AppScene : public BaseContainerController {
public:
    AppScene(ui::MakeKey key, std::shared_ptr<AppWorld> world, std::shared_ptr<ui::ViewController> root)
        : BaseContainerController(key, std::move(root)), world_(std::move(world)) {}

    // Shows a new home screen when `isOnboard`, else a new consent screen.
    void updateRoot(bool isOnboard);

protected:
    void viewDidLoad() override;

private:
    std::shared_ptr<AppWorld> world_;
    // Last, so the subscriptions end before anything they reach goes.
    reactive::CancellableSet subscriptions_;
};

}  // namespace vistrel
