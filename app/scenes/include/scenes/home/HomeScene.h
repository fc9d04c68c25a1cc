#pragma once

#include <memory>

#include "fundrel_ui/TabBarViewController.h"
#include "fundrel_ui/TabBarViewControllerDelegate.h"
#include "kit/BaseViewController.h"
#include "scenes/vision/VisionScene.h"
#include "world/AppWorld.h"

namespace vistrel {

// The root screen once onboarding is done: the vision, hearing and profile tabs under the home tab
// bar, "vision" selected at first. Each selection the tab bar controller reports (a tap, also on
// the selected tab; not the first selection, made here) gives the selection haptic while vibration
// is on and sends "Home Tab Selected" with the tab.
class HomeScene : public BaseViewController, public fundrel_ui::TabBarViewControllerDelegate {
public:
    HomeScene(ui::MakeKey key, std::shared_ptr<AppWorld> world);

    // Made on first use, then kept; it holds the three tabs' screens.
    const std::shared_ptr<fundrel_ui::TabBarViewController>& tabsController();
    const std::shared_ptr<VisionScene>& visionScene() const { return visionScene_; }

    void tabBarViewControllerWillSelect(fundrel_ui::TabBarViewController& controller,
                                        const fundrel_ui::TabBarItem& tab) override;
    void tabBarViewControllerDidSelect(fundrel_ui::TabBarViewController& controller,
                                       const fundrel_ui::TabBarItem& tab) override;

protected:
    void viewDidLoad() override;

private:
    std::shared_ptr<AppWorld> world_;
    std::shared_ptr<fundrel_ui::TabBarViewController> tabsController_;
    std::shared_ptr<VisionScene> visionScene_;
};

}  // namespace vistrel
