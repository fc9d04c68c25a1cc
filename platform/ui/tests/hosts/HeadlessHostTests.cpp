/*
 * Tests of the headless host, which stands in for a device. Its profile sets the screen and window
 * metrics, show() puts a controller's view on screen, and find, tap and drag drive the view tree.
 * Time passes only through advance() and gestures, on a clock the tests read directly, and delayed
 * blocks on the host's queue run when that clock reaches them. Snapshots render the window at the
 * profile's scale.
 */
#include <gtest/gtest.h>

#include "testsupport/GeometryPrinting.h"
#include "ui/controllers/ViewController.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/hosts/HeadlessHost.h"
#include "ui/hosts/Screen.h"

namespace ui {
namespace {

// Logs the window-coordinate path of the touches it receives.
struct Pad : View {
    using View::View;
    // Every touch callback appends one entry here and one to phases, so the two vectors stay the
    // same length; only the first touch of each set is kept.
    std::vector<Point> points;
    std::vector<TouchPhase> phases;
    void touchesBegan(const TouchSet& t, const Event&) override { record(t); }
    void touchesMoved(const TouchSet& t, const Event&) override { record(t); }
    void touchesEnded(const TouchSet& t, const Event&) override { record(t); }
    void record(const TouchSet& t) {
        points.push_back(t.front()->location(nullptr));
        phases.push_back(t.front()->phase());
    }
};

TEST(HeadlessHost, ProfilesSetTheScreenAndWindow) {
    {
        HeadlessHost phone(DeviceProfile::phone());
        EXPECT_EQ(Screen::main()->scale(), 3);
        EXPECT_EQ(phone.window()->scale(), 3);
        EXPECT_EQ(phone.window()->safeAreaInsets(), (EdgeInsets{47, 0, 34, 0}));
        EXPECT_EQ(phone.window()->bounds().size, (Size{390, 844}));
        HeadlessHost flat(DeviceProfile::flat());
        EXPECT_EQ(flat.window()->scale(), 1);
        EXPECT_EQ(flat.window()->safeAreaInsets(), EdgeInsets{});
    }
}

TEST(HeadlessHost, FindsViewsByTypeAndTextAndTapsThem) {
    HeadlessHost host;
    auto screen = ui::make<ViewController>();
    auto label = std::make_shared<Label>("Results");
    label->setFrame({0, 100, 390, 40});
    auto button = std::make_shared<Button>(Rect{100, 300, 190, 50});
    button->setTitle("Done");
    int taps = 0;
    auto tapped = button->addAction(ControlEvents::touchUpInside, [&](Control&, const Event*) { ++taps; });
    screen->view()->addSubview(label);
    screen->view()->addSubview(button);
    host.show(screen);
    EXPECT_EQ(host.find<Button>(), button);
    EXPECT_EQ(host.findAll<Label>().size(), 2u);  // the label and the button's title
    EXPECT_EQ(host.findText("Results"), label);
    EXPECT_EQ(host.findText("Done"), button);
    EXPECT_EQ(host.findText("Missing"), nullptr);
    // The tap lands on the button that was found by its title text and fires its touchUpInside
    // action once.
    host.tap(*host.findText("Done"));
    EXPECT_EQ(taps, 1);
    button->setHidden(true);
    // Hidden views are not found by their text.
    EXPECT_EQ(host.findText("Done"), nullptr);
}

TEST(HeadlessHost, DragMovesInStepsAndTheClockOnlyMovesWhenTold) {
    HeadlessHost host(DeviceProfile::flat());
    auto screen = ui::make<ViewController>();
    auto pad = std::make_shared<Pad>(Rect{0, 0, 390, 844});
    screen->view()->addSubview(pad);
    host.show(screen);
    double start = host.clock().now();
    host.tap({10, 10});
    // A tap leaves the clock where it was.
    EXPECT_EQ(host.clock().now(), start);
    // The tap's own records are dropped, so only the drag is checked.
    pad->points.clear();
    pad->phases.clear();
    host.drag({0, 100}, {100, 100}, 4);
    // Four steps from x 0 to 100 move 100 / 4 = 25 each: began at 0, moves at 25, 50, 75 and 100,
    // then ended at 100, which makes six records.
    EXPECT_EQ(pad->points,
              (std::vector<Point>{{0, 100}, {25, 100}, {50, 100}, {75, 100}, {100, 100}, {100, 100}}));
    EXPECT_EQ(pad->phases.front(), TouchPhase::began);
    EXPECT_EQ(pad->phases.back(), TouchPhase::ended);
    EXPECT_GT(host.clock().now(), start);
}

TEST(HeadlessHost, DelayedBlocksRunAtTheirTimeWhenTheClockAdvances) {
    HeadlessHost host;
    std::vector<int> order;
    host.queue()->after(0.5, [&] { order.push_back(2); });
    host.queue()->after(0.2, [&] { order.push_back(1); });
    // Running until idle does not run delayed blocks, because the clock has not moved.
    host.runUntilIdle();
    EXPECT_TRUE(order.empty());
    host.advance(0.3);
    // At 0.3 only the block due at 0.2 has run, although it was queued second.
    EXPECT_EQ(order, (std::vector<int>{1}));
    host.advance(0.2);
    // At 0.3 + 0.2 = 0.5 the other block comes due.
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST(HeadlessHost, SnapshotIsTheScreenAtTheProfileScale) {
    HeadlessHost host;
    auto screen = ui::make<ViewController>();
    screen->view()->setBackgroundColor(Color::hex(0x336699));
    host.show(screen);
    Image frame = host.snapshot();
    // The default profile is 390 points wide at scale 3, which gives 390 × 3 = 1170 pixels; pixel
    // (600, 1200) lies inside the view's background.
    EXPECT_EQ(frame.pixelWidth(), 1170);
    Color c = frame.pixel(600, 1200);
    EXPECT_NEAR(c.b, 0x99 / 255.0, 0.01);
    // Taking the snapshot clears the window's need to draw, and changing a colour sets it again.
    EXPECT_FALSE(host.window()->needsDisplay());
    screen->view()->setBackgroundColor(Color::white());
    EXPECT_TRUE(host.window()->needsDisplay());
}

}  // namespace
}  // namespace ui
