#include <gtest/gtest.h>

#include <type_traits>

#include "kit/BaseControl.h"
#include "kit/BaseView.h"
#include "kit/BubbleView.h"
#include "kit/LoadingView.h"
#include "ui/views/Make.h"

namespace vistrel {
namespace {

struct CountingView : BaseView {
    using BaseView::BaseView;
    int setups = 0;
    ui::Rect frameAtSetup;
    void setup() override {
        ++setups;
        frameAtSetup = frame();
    }
};

TEST(BaseView, SetupRunsOnceAfterTheFrameIsSet) {
    auto view = ui::make<CountingView>(ui::Rect{1, 2, 30, 40});
    EXPECT_EQ(view->setups, 1);
    EXPECT_EQ(view->frameAtSetup, (ui::Rect{1, 2, 30, 40}));
    view->didConstruct();
    EXPECT_EQ(view->setups, 1);
    EXPECT_EQ(view->laidoutBounds(), ui::Rect{});
}

// A view whose setup hook must run is made only through ui::make: its constructors want the key
// that only ui::make creates, so std::make_shared, new or a plain object do not compile, whether
// the subclass inherits the constructors or writes its own.
struct OwnConstructorView : BaseView {
    OwnConstructorView(ui::MakeKey key, int n) : BaseView(key), n(n) {}
    int n;
};
static_assert(!std::is_default_constructible_v<ui::MakeKey>, "only ui::make creates a key");
static_assert(!std::is_constructible_v<BaseView>);
static_assert(!std::is_constructible_v<BaseView, ui::Rect>);
static_assert(!std::is_constructible_v<CountingView>);
static_assert(!std::is_constructible_v<CountingView, ui::Rect>);
static_assert(!std::is_constructible_v<OwnConstructorView, int>);
static_assert(!std::is_constructible_v<LoadingView>);
static_assert(!std::is_constructible_v<BubbleView, ui::Size, ui::EdgeInsets>);

TEST(BaseView, IsMadeThroughMakeWithTheArgumentsOfItsOwnConstructor) {
    EXPECT_EQ(ui::make<OwnConstructorView>(7)->n, 7);
    EXPECT_EQ(ui::make<CountingView>()->setups, 1);
}

TEST(BaseControl, HasNoSetupHook) {
    // A setup() of the subclass's own would override a hook of the base, were there one.
    struct Probe : BaseControl {
        int hooks = 0;
        int setups = 0;
        void didConstruct() override { ++hooks, BaseControl::didConstruct(); }
        void setup() { ++setups; }
    };
    auto control = ui::make<Probe>();
    EXPECT_EQ(control->hooks, 1);  // only the toolkit's own phase; BaseControl adds nothing
    EXPECT_EQ(control->setups, 0);
    EXPECT_EQ(control->laidoutBounds(), ui::Rect{});
}

template <class T>
void expectBoundsBookkeeping() {
    auto view = ui::make<T>(ui::Rect{0, 0, 100, 50});
    view->layoutIfNeeded();
    EXPECT_EQ(view->laidoutBounds(), (ui::Rect{0, 0, 100, 50}));
    struct Case {
        double delta;
        bool stored;
    };
    for (auto c : {Case{0.005, false}, Case{0.01, false}, Case{0.02, true}}) {
        ui::Rect before = view->laidoutBounds();
        ui::Rect moved{0, 0, before.width() + c.delta, 50};
        view->setBounds(moved);
        view->layoutIfNeeded();
        EXPECT_EQ(view->laidoutBounds(), c.stored ? moved : before) << c.delta;
    }
}

TEST(BaseView, LaidoutBoundsFollowOnlyMovesAboveAHundredthOfAPoint) {
    expectBoundsBookkeeping<CountingView>();
}
TEST(BaseControl, LaidoutBoundsFollowOnlyMovesAboveAHundredthOfAPoint) {
    expectBoundsBookkeeping<BaseControl>();
}

}  // namespace
}  // namespace vistrel
