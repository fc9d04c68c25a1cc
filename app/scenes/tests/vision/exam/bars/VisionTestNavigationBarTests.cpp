/*
 * Checks the top bar of the vision exams, with its close button, two eye icons and progress line,
 * by hosting it on a phone-sized screen. SetUp places the bar at the top of the safe area and
 * keeps its width constraint, so a test can narrow the bar later. Tests set the progress or the
 * closed eye, call updateLayout, and read frames and images. Taps go through the host and land in
 * RecordingDelegate as named calls, and haptics and sounds are recorded in the fake world.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "resources/Asset.h"
#include "scenes/WorldFeedback.h"
#include "scenes/vision/exam/bars/VisionTestNavigationBar.h"
#include "testsupport/FakeWorld.h"
#include "testsupport/GeometryPrinting.h"
#include "testsupport/MatchesReference.h"
#include "testsupport/PlainScreen.h"
#include "testsupport/SamePicture.h"
#include "testsupport/ScreenGeometry.h"
#include "ui/hosts/HeadlessHost.h"
#include "ui/layout/LayoutAnchors.h"
#include "ui/layout/LayoutConstraint.h"
#include "ui/layout/LayoutGuide.h"
#include "ui/views/Make.h"

namespace vistrel {
namespace {

using testsupport::samePicture;
using testsupport::windowFrame;

// Records each call as a name plus the bar that made it; names() drops the bar so call sequences
// can be compared directly.
class RecordingDelegate : public VisionTestNavigationBarDelegate {
public:
    void navigationBarDidTapClose(VisionTestNavigationBar& bar) override { calls.push_back({"close", &bar}); }
    void navigationBarDidTapEyes(VisionTestNavigationBar& bar) override { calls.push_back({"eyes", &bar}); }
    std::vector<std::pair<std::string, VisionTestNavigationBar*>> calls;
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& call : calls) out.push_back(call.first);
        return out;
    }
};

// A bar placed as the test screens place it: 65 high at the top of the safe area, as wide as it.
class NavigationBarTest : public ::testing::Test {
protected:
    void SetUp() override {
        bar = ui::make<VisionTestNavigationBar>(WorldFeedback::make(world.world));
        bar->setDelegate(delegate);
        auto barView = bar;
        // The lambda captures a reference to the fixture's member, so the constraint it creates is
        // stored in the fixture and not in a copy.
        auto& width = widthConstraint;
        host.show(ui::make<testsupport::PlainScreen>([barView, &width](ui::ViewController& screen) {
            auto& view = *screen.view();
            view.addSubview(barView);
            auto b = ui::anchors(*barView), safe = ui::anchors(ui::safeAreaLayoutGuide(view));
            width = b.width().constraintEqualTo(safe.width());
            ui::LayoutConstraint::activate({
                b.height().constraintEqualToConstant(65),
                b.top().constraintEqualTo(safe.top()),
                width,
                b.centerX().constraintEqualTo(safe.centerX()),
            });
        }));
        host.runUntilIdle();
    }

    ui::Rect inBar(const ui::View& view) const { return view.convert(view.bounds(), bar.get()); }
    ui::Point barCenter() const { return ui::HeadlessHost::centerOf(*bar); }

    testsupport::FakeWorld world;
    ui::HeadlessHost host{testsupport::phoneProfile()};
    std::shared_ptr<RecordingDelegate> delegate = std::make_shared<RecordingDelegate>();
    std::shared_ptr<VisionTestNavigationBar> bar;
    std::shared_ptr<ui::LayoutConstraint> widthConstraint;
};

TEST_F(NavigationBarTest, FramesOfTheBarAndItsParts) {
    // The safe area starts at 47 on the phone profile; the bar is 390 wide and 65 high.
    EXPECT_EQ(windowFrame(*bar), (ui::Rect{0, 47, 390, 65}));
    EXPECT_EQ(bar->backgroundColor(), ui::Color::white());
    // The 24 point close icon sits 15 from the right edge, at 390 - 15 - 24 = 351, centred on the
    // bar's mid-height of 32.5.
    EXPECT_EQ(inBar(*bar->closeButton()), (ui::Rect{390 - 15 - 24, 32.5 - 12, 24, 24}));
    EXPECT_EQ(bar->closeButton()->tintColor(), Asset::ash().color());
    // The grey track is the bar's bottom 5 points, 60 to 65, across its full width.
    EXPECT_EQ(inBar(*bar->progressContainer()), (ui::Rect{0, 60, 390, 5}));
    EXPECT_EQ(bar->progressContainer()->backgroundColor(), Asset::silver().color());
    EXPECT_EQ(bar->progressView()->backgroundColor(), Asset::grass().color());
    // The two 28 point eyes sit 2 points either side of the centre line at 195: left from 165 to
    // 193, right from 197 to 225.
    EXPECT_EQ(inBar(*bar->leftEyeView()), (ui::Rect{195 - 2 - 28, 32.5 - 14, 28, 28}));
    EXPECT_EQ(inBar(*bar->rightEyeView()), (ui::Rect{195 + 2, 32.5 - 14, 28, 28}));
    EXPECT_EQ(bar->leftEyeView()->tintColor(), Asset::ash().color());
}

TEST_F(NavigationBarTest, TheFillFollowsTheProgressAndTheWidth) {
    const struct {
        double progress;
        double width;
    } cases[] = {{0, 0}, {0.25, 97.5}, {0.5, 195}, {1, 390}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.progress);
        bar->setProgress(fundrel::Percent{c.progress});
        bar->updateLayout();
        EXPECT_EQ(bar->progressView()->frame(), (ui::Rect{0, 0, c.width, 5}));
    }

    // Recomputed at every layout pass: a narrower bar keeps the line full.
    widthConstraint->setConstant(-90);
    host.runUntilIdle();
    EXPECT_EQ(bar->progressView()->frame(), (ui::Rect{0, 0, 300, 5}));
}

TEST_F(NavigationBarTest, TheClosedEyeIsMarked) {
    const auto closed = Asset::eyeClosedIcon().image();
    const auto opened = Asset::eyeOpenedIcon().image();
    const struct {
        std::optional<Eye> eye;
        ui::Image left, right;
    } cases[] = {{std::nullopt, opened, opened}, {Eye::right, opened, closed}, {Eye::left, closed, opened}};
    // Guards the comparisons below, which would all pass if the two icons were the same picture.
    ASSERT_FALSE(samePicture(closed, opened));
    // Before any change both eyes are open.
    EXPECT_TRUE(samePicture(bar->leftEyeView()->image(), opened));
    EXPECT_TRUE(samePicture(bar->rightEyeView()->image(), opened));
    for (const auto& c : cases) {
        bar->setClosedEye(c.eye);
        bar->updateLayout();
        EXPECT_TRUE(samePicture(bar->leftEyeView()->image(), c.left));
        EXPECT_TRUE(samePicture(bar->rightEyeView()->image(), c.right));
        EXPECT_TRUE(bar->leftEyeView()->image().isTemplate());
    }
}

TEST_F(NavigationBarTest, OnlyTheMiddleHundredPointsAskForTheEyes) {
    // Taps 49 points from the centre reach the eyes and taps 51 away do not, so the eye area is
    // 100 wide. Taps 30 up or down stay inside the 65 high bar, whose centre is 32.5 from either
    // edge.
    const auto c = barCenter();
    const struct {
        double dx, dy;
        bool eyes;
    } cases[] = {{0, 0, true},   {-49, 0, true},  {49, 0, true},    {-51, 0, false},
                 {51, 0, false}, {-49, 30, true}, {-49, -30, true}, {-150, 0, false}};
    for (const auto& t : cases) {
        SCOPED_TRACE(t.dx);
        delegate->calls.clear();
        host.tap({c.x + t.dx, c.y + t.dy});
        EXPECT_EQ(delegate->names(), t.eyes ? std::vector<std::string>{"eyes"} : std::vector<std::string>{});
        if (t.eyes) {
            // The eyes call also carries the bar that was tapped.
            EXPECT_EQ(delegate->calls[0].second, bar.get());
        }
    }
}

TEST_F(NavigationBarTest, TheCloseButtonGivesFeedbackAndReportsWithinItsWiderTouchArea) {
    auto icon = windowFrame(*bar->closeButton());
    // Touch down alone gives the light impact and the click; the close call comes only when the
    // finger lifts.
    host.touchDown(icon.center());
    EXPECT_EQ(world.haptics(), (std::vector<std::string>{"impact(light)"}));
    EXPECT_EQ(world.sounds(), (std::vector<std::string>{"click"}));
    host.touchUp(icon.center());
    EXPECT_EQ(delegate->names(), (std::vector<std::string>{"close"}));

    // 12 points left of the icon is still the button.
    host.tap({icon.minX() - 12, icon.midY()});
    // The tap falls outside the icon's 24 point frame but inside the button's larger touch area,
    // giving a second close call.
    EXPECT_EQ(delegate->names(), (std::vector<std::string>{"close", "close"}));
}

TEST_F(NavigationBarTest, WithoutADelegateNothingHappens) {
    // Counts into the test's own variable, so a call would still show once the delegate is gone.
    struct CountingDelegate final : VisionTestNavigationBarDelegate {
        explicit CountingDelegate(int& taps) : taps(taps) {}
        void navigationBarDidTapClose(VisionTestNavigationBar&) override { ++taps; }
        void navigationBarDidTapEyes(VisionTestNavigationBar&) override { ++taps; }
        int& taps;
    };
    int taps = 0;
    auto counting = std::make_shared<CountingDelegate>(taps);
    bar->setDelegate(counting);
    // One tap on the close button and one on the eye area in the middle.
    host.tap(*bar->closeButton());
    host.tap(barCenter());
    ASSERT_EQ(taps, 2) << "both taps reach a delegate that is there";

    std::weak_ptr<CountingDelegate> released = counting;
    counting.reset();
    // Both delegate objects are released, so neither tap below reaches anyone and the bar's
    // delegate reads null.
    delegate.reset();
    EXPECT_TRUE(released.expired()) << "the bar does not keep its delegate alive";
    host.tap(*bar->closeButton());
    host.tap(barCenter());
    EXPECT_EQ(taps, 2) << "nobody is told of the taps";
    EXPECT_EQ(bar->delegate(), nullptr);
}

TEST_F(NavigationBarTest, Snapshot) {
    // 40% progress with the right eye closed, laid out before the screen is compared with the
    // stored picture.
    bar->setProgress(fundrel::Percent{0.4});
    bar->setClosedEye(Eye::right);
    bar->updateLayout();
    EXPECT_TRUE(testsupport::matchesReference(host, "scenes", "navigation-bar"));
}

}  // namespace
}  // namespace vistrel
