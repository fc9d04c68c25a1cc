/*
 * Tests TabBarViewController with a fake bar and fake items in place of real views. FakeItem calls
 * its tap handler on touchUpInside and paints its state. FakeBar routes each item's tap to its
 * delegate with the item's index, lines items up and records every select call. The fixture's make
 * builds three coloured tabs and hands them, the bar and a RecordingDelegate to the controller,
 * which logs will and did callbacks. Tests show the controller in the host, then check frames,
 * safe areas, containment, item states, the log and the recorded selections.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "fundrel_ui/TabBarViewController.h"
#include "testsupport/MatchesReference.h"
#include "ui/controls/Control.h"
#include "ui/hosts/HeadlessHost.h"

namespace fundrel_ui {
namespace {

// An item that reports taps through its handler and paints its state.
class FakeItem : public ui::Control, public TabBarItemViewable {
public:
    // The setState call at the end of the constructor makes the starting colour match the normal
    // state.
    explicit FakeItem(ui::Color color) : color_(color) {
        // Passes the item itself to whatever handler FakeBar installed; with no handler set, a tap
        // does nothing.
        tapped_ = addAction(ui::ControlEvents::touchUpInside, [this](ui::Control&, const ui::Event*) {
            if (handler_) handler_(*this);
        });
        setState(TabBarItemState::normal);
    }
    TabBarItemState state() const override { return state_; }
    void setState(TabBarItemState state) override {
        state_ = state;
        // A selected item shows its full colour; every other state shows a quarter of that alpha.
        setBackgroundColor(state == TabBarItemState::selected ? color_ : color_.withAlpha(0.25));
    }
    const TapHandler& tapHandler() const override { return handler_; }
    void setTapHandler(TapHandler handler) override { handler_ = std::move(handler); }

private:
    ui::Color color_;
    TabBarItemState state_ = TabBarItemState::normal;
    TapHandler handler_;
    // Holds the token from addAction for the item's lifetime.
    reactive::AnyCancellable tapped_;
};

// A white bar that lines its items up and records every selection it is told.
class FakeBar : public ui::View, public TabBarViewable {
public:
    FakeBar() { setBackgroundColor(ui::Color::white()); }
    // The delegate is held weakly, so this returns null once its owner lets it go.
    std::shared_ptr<TabBarViewDelegate> delegate() const override { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<TabBarViewDelegate> delegate) override { delegate_ = std::move(delegate); }
    const std::vector<std::shared_ptr<TabBarItemViewable>>& items() const override { return items_; }
    void setItems(std::vector<std::shared_ptr<TabBarItemViewable>> items) override {
        items_ = std::move(items);
        for (std::size_t i = 0; i < items_.size(); ++i) {
            // The handler captures the bar weakly and the index by value, so items the bar owns do
            // not keep the bar alive.
            std::weak_ptr<FakeBar> weak = sharedAs<FakeBar>();
            items_[i]->setTapHandler([weak, i](TabBarItemViewable& item) {
                auto bar = weak.lock();
                // A tap after the bar or its delegate is gone is dropped.
                if (auto delegate = bar ? bar->delegate() : nullptr)
                    delegate->tabBarViewDidTapItem(*bar, item, int(i));
            });
            // The dynamic cast relies on each item also being a View.
            addSubview(std::dynamic_pointer_cast<ui::View>(items_[i]));
        }
    }
    // A fixed 70 points, which shows up in the expected bar frames and bottom safe-area insets.
    double height() const override { return 70; }
    void select(int index, bool animated) override {
        // Every call is recorded, repeats of the current index included, before item states are
        // updated.
        selections.emplace_back(index, animated);
        for (std::size_t i = 0; i < items_.size(); ++i)
            items_[i]->setState(int(i) == index ? TabBarItemState::selected : TabBarItemState::normal);
    }
    std::vector<std::pair<int, bool>> selections;

protected:
    void layoutSubviews() override {
        ui::View::layoutSubviews();
        // Leaves 40 points of margin on each side and splits the rest evenly; max with 1 avoids
        // dividing by zero with no items. At 390 wide with three items, each slot is 310 / 3 ≈
        // 103.3, so item 0 sits at x 50 with width ≈ 83.3.
        double width = (bounds().width() - 80) / double(std::max<std::size_t>(items_.size(), 1));
        for (std::size_t i = 0; i < items_.size(); ++i)
            std::dynamic_pointer_cast<ui::View>(items_[i])->setFrame(
                {40 + width * double(i) + 10, 10, width - 20, 50});
    }

private:
    std::weak_ptr<TabBarViewDelegate> delegate_;
    std::vector<std::shared_ptr<TabBarItemViewable>> items_;
};

class RecordingDelegate : public TabBarViewControllerDelegate {
public:
    // Called before the change, so selectedTab still gives the previous tab, or nothing on a first
    // selection.
    void tabBarViewControllerWillSelect(TabBarViewController& c, const TabBarItem& tab) override {
        log.push_back("will " + tab.identifier +
                      (c.selectedTab() ? " from " + c.selectedTab()->identifier : ""));
    }
    void tabBarViewControllerDidSelect(TabBarViewController& c, const TabBarItem& tab) override {
        // Compares by address with the first entry of tabs, and by then selectedTab already gives
        // the new tab.
        log.push_back("did " + tab.identifier + (c.selectedTab() == &c.tabs()[0] ? " (first)" : ""));
    }
    std::vector<std::string> log;
};

class TabBar : public ::testing::Test {
protected:
    // Each call creates a new FakeBar. Each tab gets a loaded screen tinted with its colour and a
    // FakeItem, which is also appended to items for state checks.
    std::shared_ptr<TabBarViewController> make(TabBarViewController::ChildLayout layout, bool increases,
                                               TabBarViewController::TabPivot pivot) {
        bar = std::make_shared<FakeBar>();
        std::vector<TabBarItem> tabs;
        const ui::Color colors[] = {ui::Color::hex(0x5E5CE6), ui::Color::hex(0x30B0C7),
                                    ui::Color::hex(0xFF9F0A)};
        const char* names[] = {"vision", "hearing", "profile"};
        for (int i = 0; i < 3; ++i) {
            auto screen = ui::make<ui::ViewController>();
            // Loads the view now so its background can be set before the controller shows it.
            screen->loadViewIfNeeded();
            screen->view()->setBackgroundColor(colors[i].withAlpha(0.15));
            tabs.push_back({names[i], screen, std::make_shared<FakeItem>(colors[i])});
            items.push_back(std::static_pointer_cast<FakeItem>(tabs.back().itemView));
        }
        // increases set to true makes the controller add the bar's height to a child's bottom safe
        // area, as the safe-area test checks.
        auto controller = ui::make<TabBarViewController>(layout, increases, pivot, bar, tabs);
        controller->setDelegate(delegate);
        return controller;
    }
    ui::View& viewOf(const std::shared_ptr<TabBarViewController>& c, std::size_t i) {
        return *c->tabs()[i].controller->view();
    }

    ui::HeadlessHost host;  // 390 x 844, safe area 47 top, 34 bottom
    std::shared_ptr<FakeBar> bar;
    std::vector<std::shared_ptr<FakeItem>> items;
    std::shared_ptr<RecordingDelegate> delegate = std::make_shared<RecordingDelegate>();
};

TEST_F(TabBar, BarAndSelectedChildPlacedByLayoutAndPivot) {
    using L = TabBarViewController::ChildLayout;
    using P = TabBarViewController::TabPivot;
    struct Case {
        L layout;
        P pivot;
        ui::Rect bar, child;
    };
    // The bar is 70 tall plus the safe-area edge on its side. At the bottom that is 70 + 34 = 104
    // at y 844 - 104 = 740; at the top it is 70 + 47 = 117. Beside the bar, the child gets the
    // rest: height 740 at the bottom pivot, or y 117 and height 844 - 117 = 727 at the top pivot.
    const Case cases[] = {
        {L::fullscreen, P::bottom, {0, 740, 390, 104}, {0, 0, 390, 844}},
        {L::besideTabBar, P::bottom, {0, 740, 390, 104}, {0, 0, 390, 740}},
        {L::fullscreen, P::top, {0, 0, 390, 117}, {0, 0, 390, 844}},
        {L::besideTabBar, P::top, {0, 0, 390, 117}, {0, 117, 390, 727}},
    };
    for (const auto& c : cases) {
        auto tabs = make(c.layout, false, c.pivot);
        host.show(tabs);
        ASSERT_TRUE(tabs->selectTab("hearing", false));
        host.runUntilIdle();
        EXPECT_EQ(bar->frame(), c.bar) << int(c.layout) << int(c.pivot);
        EXPECT_EQ(viewOf(tabs, 1).frame(), c.child) << int(c.layout) << int(c.pivot);
        EXPECT_EQ(bar->superview()->subviews().back().get(), bar.get()) << "the bar stays on top";
    }
}

TEST_F(TabBar, IncreasedSafeAreaKeepsTheChildsContentClearOfTheBar) {
    auto tabs =
        make(TabBarViewController::ChildLayout::fullscreen, true, TabBarViewController::TabPivot::bottom);
    host.show(tabs);
    tabs->selectTab(std::size_t(0), false);
    host.runUntilIdle();
    // The top inset stays at 47, and the bottom is the host's 34 plus the bar's 70.
    EXPECT_EQ(viewOf(tabs, 0).safeAreaInsets(), (ui::EdgeInsets{47, 0, 34 + 70, 0}));
    tabs->selectTab(std::size_t(2), false);
    tabs->selectTab(std::size_t(0), false);
    host.runUntilIdle();
    EXPECT_EQ(viewOf(tabs, 0).safeAreaInsets(), (ui::EdgeInsets{47, 0, 34 + 70, 0})) << "added once only";

    auto plain =
        make(TabBarViewController::ChildLayout::fullscreen, false, TabBarViewController::TabPivot::bottom);
    host.show(plain);
    plain->selectTab(std::size_t(0), false);
    host.runUntilIdle();
    EXPECT_EQ(viewOf(plain, 0).safeAreaInsets(), (ui::EdgeInsets{47, 0, 34, 0}));
}

TEST_F(TabBar, OnlyTheSelectedChildIsShownAndTheOthersStayAlive) {
    auto tabs =
        make(TabBarViewController::ChildLayout::fullscreen, true, TabBarViewController::TabPivot::bottom);
    host.show(tabs);
    tabs->selectTab("vision", false);
    tabs->selectTab("profile", false);
    host.runUntilIdle();
    std::weak_ptr<ui::ViewController> vision = tabs->tabs()[0].controller;
    // All three remain child controllers, but only the selected one's view is in the window.
    EXPECT_EQ(tabs->children().size(), 3u);
    EXPECT_EQ(viewOf(tabs, 0).window(), nullptr);
    EXPECT_EQ(viewOf(tabs, 2).window(), host.window().get());
    EXPECT_EQ(tabs->tabs()[0].controller->appearance(), ui::ViewController::Appearance::disappeared);
    EXPECT_EQ(tabs->tabs()[2].controller->appearance(), ui::ViewController::Appearance::appeared);
    // The deselected controller stays alive through the tab list.
    EXPECT_FALSE(vision.expired());
    EXPECT_EQ(items[2]->state(), TabBarItemState::selected);
    EXPECT_EQ(items[0]->state(), TabBarItemState::normal);
}

TEST_F(TabBar, TapsSelectAnimatedAndAreReportedAlsoOnTheSelectedTab) {
    auto tabs =
        make(TabBarViewController::ChildLayout::fullscreen, true, TabBarViewController::TabPivot::bottom);
    host.show(tabs);
    tabs->selectTab("vision", false);
    EXPECT_TRUE(delegate->log.empty()) << "the first selection by code is not reported";
    // The bar is still told about the first selection, unanimated.
    EXPECT_EQ(bar->selections, (std::vector<std::pair<int, bool>>{{0, false}}));

    host.runUntilIdle();
    host.tap(*items[1]);
    // A second tap on the already selected item reports will and did again and calls select again.
    host.tap(*items[1]);
    EXPECT_EQ(tabs->selectedIndex(), 1u);
    EXPECT_EQ(delegate->log, (std::vector<std::string>{"will hearing from vision", "did hearing",
                                                       "will hearing from hearing", "did hearing"}));
    EXPECT_EQ(bar->selections, (std::vector<std::pair<int, bool>>{{0, false}, {1, true}, {1, true}}));

    delegate->log.clear();
    tabs->selectTab("vision", false);
    // From the second selection on, selections made by code are reported too. The did callback
    // sees the new selection, here the first tab.
    EXPECT_EQ(delegate->log, (std::vector<std::string>{"will vision from hearing", "did vision (first)"}))
        << "later selections by code are reported";
}

TEST_F(TabBar, UnknownTabsChangeNothing) {
    auto tabs =
        make(TabBarViewController::ChildLayout::fullscreen, true, TabBarViewController::TabPivot::bottom);
    host.show(tabs);
    EXPECT_FALSE(tabs->selectTab("settings", false));
    // Index 3 is past the last of the three tabs.
    EXPECT_FALSE(tabs->selectTab(std::size_t(3), false));
    EXPECT_EQ(tabs->selectedIndex(), std::nullopt);
    EXPECT_TRUE(bar->selections.empty());
}

TEST_F(TabBar, HoldsItsDelegateWeakly) {
    auto tabs =
        make(TabBarViewController::ChildLayout::fullscreen, true, TabBarViewController::TabPivot::bottom);
    std::weak_ptr<RecordingDelegate> weak = delegate;
    // This drops the only strong reference, so the controller's weak one expires.
    delegate.reset();
    EXPECT_TRUE(weak.expired());
    host.show(tabs);
    tabs->selectTab("vision", false);
    tabs->selectTab("hearing", false);  // reported to nobody
    EXPECT_EQ(tabs->selectedIndex(), 1u);
}

TEST_F(TabBar, Snapshot) {
    auto tabs =
        make(TabBarViewController::ChildLayout::fullscreen, true, TabBarViewController::TabPivot::bottom);
    tabs->loadViewIfNeeded();
    tabs->view()->setBackgroundColor(ui::Color::white());
    // Styling for the snapshot only: rounded top corners and a soft, unoffset shadow on the bar.
    bar->layer().setCornerRadius(25);
    bar->layer().setMaskedCorners(ui::Corner::topLeft | ui::Corner::topRight);
    bar->layer().setShadowOpacity(0.1);
    bar->layer().setShadowRadius(10);
    bar->layer().setShadowOffset({0, 0});
    host.show(tabs);
    tabs->selectTab("hearing", false);
    host.runUntilIdle();
    EXPECT_TRUE(testsupport::matchesReference(host, "fundrel-ui", "tab-bar"));
}

}  // namespace
}  // namespace fundrel_ui
