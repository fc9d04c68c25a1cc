/*
 * Hosts the vision, hearing and profile tabs in a tab bar controller with the custom
 * HomeTabBarView along the bottom. tabsController builds the controller on first use and returns
 * the same one afterwards. viewDidLoad embeds it full screen, makes this scene its delegate and
 * selects the vision tab without animation. Each finished tab switch plays a selection haptic and
 * logs an analytics event.
 */
#include "scenes/home/HomeScene.h"

#include "analytics/AnalyticsEvent.h"
#include "fundrel_ui/ViewControllerContainment.h"
#include "resources/Asset.h"
#include "resources/ImageAsset.h"
#include "scenes/hearing/HearingScene.h"
#include "scenes/home/HomeTab.h"
#include "scenes/home/HomeTabBarItemView.h"
#include "scenes/home/HomeTabBarView.h"
#include "scenes/settings/SettingsScene.h"
#include "ui/views/Make.h"

namespace vistrel {

namespace {

// Pairs the plain icon with its filled, selected form for one tab button.
std::shared_ptr<HomeTabBarItemView> makeItem(const ImageAsset& normal, const ImageAsset& selected) {
    return ui::make<HomeTabBarItemView>(normal.image(), selected.image());
}

}  // namespace

// The vision scene is made once here, so the same instance backs the vision tab.
HomeScene::HomeScene(ui::MakeKey key, std::shared_ptr<AppWorld> world)
    : BaseViewController(key), world_(std::move(world)), visionScene_(ui::make<VisionScene>(world_)) {}

const std::shared_ptr<fundrel_ui::TabBarViewController>& HomeScene::tabsController() {
    // Built only once; every later call returns the same controller.
    if (tabsController_) return tabsController_;
    auto bar = std::make_shared<HomeTabBarView>(HomeTabBarView::defaultHeight);
    // Tabs appear on the bar in this order. Each identifier is also what gets logged when that tab
    // is selected.
    std::vector<fundrel_ui::TabBarItem> tabs{
        {identifier(HomeTab::vision), visionScene_, makeItem(Asset::eyeOpenedIcon(), Asset::eyeFilledIcon())},
        {identifier(HomeTab::hearing), ui::make<HearingScene>(),
         makeItem(Asset::earIcon(), Asset::earFilledIcon())},
        {identifier(HomeTab::profile), ui::make<SettingsScene>(world_),
         makeItem(Asset::profileIcon(), ImageAsset{"profile-filled-icon"})},
    };
    // The bar lies over the tabs' screens, which keep their content clear of it through their safe area.
    tabsController_ = ui::make<fundrel_ui::TabBarViewController>(
        fundrel_ui::TabBarViewController::ChildLayout::fullscreen, true,
        fundrel_ui::TabBarViewController::TabPivot::bottom, bar, std::move(tabs));
    return tabsController_;
}

void HomeScene::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->setBackgroundColor(Asset::silver().color());
    const auto& tabs = tabsController();
    fundrel_ui::addFullscreenChild(*this, tabs);
    // The delegate is set after the controller is embedded in this scene and before the first
    // selection is made.
    tabs->setDelegate(std::static_pointer_cast<HomeScene>(shared()));
    tabs->selectTab(identifier(HomeTab::vision), false);
}

// Nothing happens before a switch. Feedback and logging wait for the switch to finish.
void HomeScene::tabBarViewControllerWillSelect(fundrel_ui::TabBarViewController&,
                                               const fundrel_ui::TabBarItem&) {}

void HomeScene::tabBarViewControllerDidSelect(fundrel_ui::TabBarViewController&,
                                              const fundrel_ui::TabBarItem& tab) {
    world_->haptics->play(HapticEvent::selection());
    // The event carries the selected tab's identifier under "Tab".
    world_->analytics->log(
        analytics::AnalyticsEvent::plain("Home Tab Selected", {{"Tab", tab.identifier}}, false));
}

}  // namespace vistrel
