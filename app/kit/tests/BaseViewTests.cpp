#include <gtest/gtest.h>

#include "kit/BaseControl.h"
#include "kit/BaseView.h"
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
