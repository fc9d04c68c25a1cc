/*
 * Tests the home screen: three tabs whose bar sits at the bottom over the safe inset, with a small
 * cursor under the selected item. The fixture builds a HomeScene on a headless phone host and
 * reads the bar and its items through the tab controller. It also reads analytics events and
 * haptics from a fake world. Taps go through the host, and the host's advance drives the cursor's
 * spring, so checks made right after a tap see the animation and checks made after advance see
 * where things end up.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "resources/Asset.h"
#include "scenes/hearing/HearingScene.h"
#include "scenes/home/HomeScene.h"
#include "scenes/home/HomeTab.h"
#include "scenes/home/HomeTabBarItemView.h"
#include "scenes/home/HomeTabBarView.h"
#include "scenes/settings/SettingsScene.h"
#include "testsupport/FakeWorld.h"
#include "testsupport/GeometryPrinting.h"
#include "testsupport/MatchesReference.h"
#include "testsupport/ScreenGeometry.h"
#include "ui/animation/SpringAnimation.h"
#include "ui/hosts/HeadlessHost.h"
#include "ui/views/Layer.h"
#include "ui/views/Make.h"

namespace vistrel {
namespace {

using fundrel_ui::TabBarItemState;
using testsupport::windowFrame;
using ui::HeadlessHost;

// Compares images by pixel size and then pixel by pixel, so separately loaded images of the same
// picture count as equal.
bool samePicture(const ui::Image& a, const ui::Image& b) {
    if (a.pixelWidth() != b.pixelWidth() || a.pixelHeight() != b.pixelHeight()) return false;
    for (int y = 0; y < a.pixelHeight(); ++y)
        for (int x = 0; x < a.pixelWidth(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) return false;
    return true;
}

class HomeSceneTest : public ::testing::Test {
protected:
    // Each call builds a new HomeScene and replaces the previous one. Advancing one second lets
    // any appearance animation finish before the test reads frames.
    void show(ui::HeadlessHost& on) {
        home = ui::make<HomeScene>(world.world);
        on.show(home);
        on.advance(1);
    }
    // Null if the tab controller's bar is not a HomeTabBarView; the tests dereference it, so that
    // would fail them.
    std::shared_ptr<HomeTabBarView> bar() const {
        return std::dynamic_pointer_cast<HomeTabBarView>(home->tabsController()->tabBarView());
    }
    std::shared_ptr<HomeTabBarItemView> item(std::size_t index) const {
        return std::dynamic_pointer_cast<HomeTabBarItemView>(bar()->items().at(index));
    }
    std::vector<TabBarItemState> states() const {
        std::vector<TabBarItemState> out;
        for (const auto& i : bar()->items()) out.push_back(i->state());
        return out;
    }
    // Formats each plain analytics event as "name key=value ..." with " (unique)" appended, and
    // skips events that are not plain.
    std::vector<std::string> events() const {
        std::vector<std::string> out;
        for (const auto& event : world.analytics->events) {
            auto plain = event.asPlain();
            if (!plain) continue;
            std::string line = plain->name;
            for (const auto& [key, value] : plain->params) line += " " + key + "=" + value;
            out.push_back(line + (plain->unique ? " (unique)" : ""));
        }
        return out;
    }

    testsupport::FakeWorld world;
    ui::HeadlessHost host{testsupport::phoneProfile()};
    std::shared_ptr<HomeScene> home;
};

TEST_F(HomeSceneTest, VisionIsSelectedAtStartWithoutAnEventAndTheBarIsLaidOut) {
    show(host);
    const auto& tabs = home->tabsController();
    ASSERT_EQ(tabs->tabs().size(), 3u);
    EXPECT_EQ(tabs->tabs()[0].identifier, "vision");
    EXPECT_EQ(tabs->tabs()[1].identifier, "hearing");
    EXPECT_EQ(tabs->tabs()[2].identifier, "profile");
    EXPECT_EQ(tabs->tabs()[0].controller, home->visionScene());
    EXPECT_NE(std::dynamic_pointer_cast<HearingScene>(tabs->tabs()[1].controller), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<SettingsScene>(tabs->tabs()[2].controller), nullptr);
    EXPECT_EQ(tabs->selectedIndex(), 0u);
    EXPECT_EQ(states(), (std::vector<TabBarItemState>{TabBarItemState::selected, TabBarItemState::normal,
                                                      TabBarItemState::normal}));
    EXPECT_TRUE(events().empty());
    EXPECT_TRUE(world.haptics().empty());
    EXPECT_EQ(home->view()->backgroundColor(), Asset::silver().color());
    EXPECT_EQ(home->visionScene()->view()->window(), host.window().get());

    // 70 points of bar over the bottom inset of 34, the items 40 in from each side, equal parts.
    EXPECT_EQ(windowFrame(*bar()), (ui::Rect{0, 844 - 34 - 70, 390, 70 + 34}));
    EXPECT_EQ(bar()->height(), HomeTabBarView::defaultHeight);
    // The items share the 390 - 80 = 310 points between the side margins: about 103.33 each, so
    // item i starts at 40 + 103.33 * i.
    double part = (390 - 80) / 3.0;
    for (std::size_t i = 0; i < 3; ++i) {
        auto frame = windowFrame(*item(i));
        EXPECT_NEAR(frame.x(), 40 + part * double(i), 1e-6) << i;
        EXPECT_NEAR(frame.width(), part, 1e-6) << i;
        EXPECT_EQ(frame.y(), 740);
        EXPECT_EQ(frame.height(), 70);
        EXPECT_EQ(item(i)->iconView()->frame().size, (ui::Size{28, 28}))
            << "the icon at its own size, centred";
    }
    auto cursor = windowFrame(*bar()->cursorView());
    EXPECT_EQ(cursor.size, (ui::Size{5, 5}));
    EXPECT_NEAR(cursor.midX(), 40 + part / 2, 1e-6);
    // The cursor sits 22 below the first item's centre: 740 + 35 + 22 = 797.
    EXPECT_NEAR(cursor.midY(), 740 + 35 + 22, 1e-6);
    EXPECT_EQ(bar()->cursorView()->backgroundColor(), Asset::ash().color());
    EXPECT_EQ(bar()->cursorView()->layer().cornerRadius(), 2.5);
    // Each tab's content keeps clear of the bar.
    EXPECT_EQ(home->visionScene()->view()->safeAreaInsets().bottom, 34 + 70);
    EXPECT_TRUE(testsupport::matchesReference(host, "scenes", "home-vision"));
}

TEST_F(HomeSceneTest, TheTestGridScrollsItsLastCardClearOfTheBar) {
    show(host);
    const auto& grid = home->visionScene()->testListViewController()->collectionView();
    // The largest offset: the content height plus the bottom inset, minus the visible height.
    // Scrolling there shows the last card.
    double end = grid->contentSize().height + grid->adjustedContentInset().bottom - grid->bounds().height();
    ASSERT_GT(end, 0) << "the five cards are taller than the screen";
    grid->setContentOffset({0, end});
    host.runUntilIdle();
    double lowest = 0;
    for (const auto& cell : grid->visibleCells()) lowest = std::max(lowest, windowFrame(*cell).maxY());
    // Even fully scrolled, no visible cell reaches below the bar's top at 740.
    EXPECT_LE(lowest, windowFrame(*bar()).y());
    EXPECT_TRUE(testsupport::matchesReference(host, "scenes", "home-vision-scrolled"));
}

TEST_F(HomeSceneTest, TapsReportTheTabWithTheSelectionHapticAlsoOnTheSelectedTab) {
    show(host);
    host.tap(*item(1));
    host.advance(1);
    EXPECT_EQ(events(), std::vector<std::string>{"Home Tab Selected Tab=hearing"});
    // Each tap gives a selection haptic followed by "selection prepare", readying the next one.
    EXPECT_EQ(world.haptics(), (std::vector<std::string>{"selection", "selection prepare"}));
    EXPECT_EQ(home->tabsController()->selectedIndex(), 1u);
    EXPECT_EQ(home->tabsController()->tabs()[1].controller->view()->window(), host.window().get());
    EXPECT_EQ(home->visionScene()->view()->window(), nullptr);
    EXPECT_TRUE(testsupport::matchesReference(host, "scenes", "home-hearing"));

    // clear resets the recorded haptics but not the analytics events, so the earlier hearing event
    // is still listed below.
    world.clear();
    host.tap(*item(2));
    host.advance(1);
    EXPECT_TRUE(testsupport::matchesReference(host, "scenes", "home-profile"));
    // Tapping the tab that is already selected still sends the event and the haptic again.
    host.tap(*item(2));
    host.advance(1);
    EXPECT_EQ(events(),
              (std::vector<std::string>{"Home Tab Selected Tab=hearing", "Home Tab Selected Tab=profile",
                                        "Home Tab Selected Tab=profile"}));
    EXPECT_EQ(world.haptics(),
              (std::vector<std::string>{"selection", "selection prepare", "selection", "selection prepare"}));
    EXPECT_EQ(states(), (std::vector<TabBarItemState>{TabBarItemState::normal, TabBarItemState::normal,
                                                      TabBarItemState::selected}));

    world.clear();
    // With vibration off the event is still sent, but no haptic is played.
    world.settings->vibrationOn = false;
    host.tap(*item(0));
    host.advance(1);
    EXPECT_EQ(events().back(), "Home Tab Selected Tab=vision");
    EXPECT_TRUE(world.haptics().empty());
}

TEST_F(HomeSceneTest, TheCursorSpringsUnderTheSelectedItem) {
    show(host);
    double from = windowFrame(*bar()->cursorView()).midX();
    host.tap(*item(2));
    const auto& layer = bar()->cursorView()->layer();
    auto keys = layer.animationKeys();
    ASSERT_FALSE(keys.empty());
    auto spring = std::dynamic_pointer_cast<ui::SpringAnimation>(layer.animation(keys.front()));
    ASSERT_NE(spring, nullptr);
    // The cursor moves by a 0.25-second spring whose damping of 0.75 is below 1, starting from
    // rest.
    EXPECT_DOUBLE_EQ(spring->duration(), 0.25);
    EXPECT_DOUBLE_EQ(spring->dampingRatio(), 0.75);
    EXPECT_DOUBLE_EQ(spring->initialVelocity(), 0);

    double to = HeadlessHost::centerOf(*item(2)).x;
    double farthest = from;
    // Twenty frames at 1/60 second cover a third of a second, longer than the spring's 0.25, so
    // the largest presentation x is its peak.
    for (int frame = 0; frame < 20; ++frame) {
        host.advance(1.0 / 60);
        farthest = std::max(farthest, layer.presentation().position.x);
    }
    EXPECT_GT(farthest, to) << "a damping below 1 goes a little beyond before it settles";
    EXPECT_LT(farthest, to + 10);
    // A further second lets the spring settle exactly under the new item.
    host.advance(1);
    EXPECT_NEAR(layer.presentation().position.x, to, 1e-6);
    EXPECT_NEAR(windowFrame(*bar()->cursorView()).midY(), HeadlessHost::centerOf(*item(2)).y + 22, 1e-6);
}

TEST_F(HomeSceneTest, ATappedTabsScreenArrivesInPlaceAndOnlyTheCursorSprings) {
    show(host);
    // The order 1, 2, 0 moves the cursor right twice and then back left across the whole bar.
    for (std::size_t index : {1, 2, 0}) {
        SCOPED_TRACE(index);
        host.tap(*item(index));
        auto moving = host.findAll<ui::View>(
            [](const ui::View& view) { return !view.layer().animationKeys().empty(); });
        ASSERT_EQ(moving.size(), 1u) << "the new tab's screen must not move into place with the cursor";
        EXPECT_EQ(moving.front(), bar()->cursorView());
        host.advance(1);
    }
}

TEST_F(HomeSceneTest, CardCornersFollowTheKeyWindowsTopInset) {
    show(host);
    // The expected card outline: the bar's bounds with only the top two corners rounded.
    auto card = [](const HomeTabBarView& bar, double radius) {
        return ui::Path::roundedRect(bar.bounds(), radius, ui::Corner::topLeft | ui::Corner::topRight);
    };
    EXPECT_EQ(bar()->cardLayer()->fillColor(), ui::Color::white());
    EXPECT_EQ(bar()->cardLayer()->frame(), bar()->bounds());
    // On the notched phone the top corners are rounded by 40.
    EXPECT_EQ(bar()->cardLayer()->path(), card(*bar(), 40));
    EXPECT_EQ(bar()->layer().shadowColor(), ui::Color::black().withAlpha(0.025));
    EXPECT_EQ(bar()->layer().shadowRadius(), 10);
    EXPECT_EQ(bar()->layer().shadowOpacity(), 1);
    EXPECT_EQ(bar()->layer().shadowPath(), bar()->cardLayer()->path());

    // A second host with the flat profile; show replaces home, so bar() then reads the new scene's
    // bar.
    ui::HeadlessHost flat{ui::DeviceProfile::flat()};
    show(flat);
    EXPECT_EQ(bar()->cardLayer()->path(), card(*bar(), 25));
    // With no bottom inset the bar is just its 70 points, starting at 844 - 70 = 774.
    EXPECT_EQ(windowFrame(*bar()), (ui::Rect{0, 844 - 70, 390, 70}));
    EXPECT_TRUE(testsupport::matchesReference(flat, "scenes", "home-flat"));
}

TEST_F(HomeSceneTest, ItemsShowTheirStateInIconAndTint) {
    show(host);
    const std::vector<std::pair<ImageAsset, ImageAsset>> icons{
        {Asset::eyeOpenedIcon(), Asset::eyeFilledIcon()},
        {Asset::earIcon(), Asset::earFilledIcon()},
        {Asset::profileIcon(), ImageAsset{"profile-filled-icon"}},
    };
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(samePicture(item(i)->normalIcon(), icons[i].first.image())) << i;
        ASSERT_TRUE(item(i)->selectedIcon()) << i;
        EXPECT_TRUE(samePicture(*item(i)->selectedIcon(), icons[i].second.image())) << i;
        // The normal icon is a template image, so the icon view's tint colours it.
        EXPECT_TRUE(item(i)->normalIcon().isTemplate()) << "tinted where shown";
    }
    auto vision = item(0), hearing = item(1);
    EXPECT_EQ(vision->iconView()->image(), *vision->selectedIcon());
    // The selected item is tinted ash and a normal item stone; the vision item starts out selected
    // and shows its filled icon.
    EXPECT_EQ(vision->iconView()->tintColor(), Asset::ash().color());
    EXPECT_EQ(vision->iconView()->contentMode(), ui::ContentMode::scaleAspectFit);
    EXPECT_EQ(hearing->iconView()->image(), hearing->normalIcon());
    EXPECT_EQ(hearing->iconView()->tintColor(), Asset::stone().color());

    // Without a selected icon the normal one shows in both states.
    auto plain = ui::make<HomeTabBarItemView>(Asset::earIcon().image(), std::nullopt);
    plain->setState(TabBarItemState::selected);
    EXPECT_EQ(plain->iconView()->image(), plain->normalIcon());
    EXPECT_EQ(plain->iconView()->tintColor(), Asset::ash().color());
    // The same state again draws nothing new.
    plain->iconView()->setTintColor(ui::Color::white());
    plain->setState(TabBarItemState::selected);
    EXPECT_EQ(plain->iconView()->tintColor(), ui::Color::white());
    plain->setState(TabBarItemState::normal);
    EXPECT_EQ(plain->iconView()->tintColor(), Asset::stone().color());
}

TEST_F(HomeSceneTest, AnOutOfRangeSelectionLeavesEveryItemNormalAndTheCursorWhereItWas) {
    show(host);
    auto cursor = windowFrame(*bar()->cursorView());
    // -1, 3 and 100 all fall outside the items 0 to 2; a negative index is accepted because select
    // takes an int.
    for (int index : {-1, 3, 100}) {
        bar()->select(index, true);
        host.advance(1);
        EXPECT_EQ(states(), std::vector<TabBarItemState>(3, TabBarItemState::normal)) << index;
        EXPECT_EQ(windowFrame(*bar()->cursorView()), cursor) << index;
    }
}

TEST_F(HomeSceneTest, NewItemsReportTheirNewPositions) {
    show(host);
    auto first = item(0), second = item(1);
    // Swaps the two views. The events below show that the reported tab follows a view's position
    // in the bar, not the view itself.
    bar()->setItems({second, first});
    host.runUntilIdle();
    EXPECT_EQ(bar()->stackView()->arrangedSubviews().size(), 2u);
    EXPECT_EQ(bar()->stackView()->superview(), bar().get());
    host.tap(*first);
    host.advance(1);
    // The tapped view now stands second, which is the hearing tab.
    EXPECT_EQ(events(), std::vector<std::string>{"Home Tab Selected Tab=hearing"});
}

}  // namespace
}  // namespace vistrel
