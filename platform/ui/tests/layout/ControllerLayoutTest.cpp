// Constraints set up by controllers, laid out by the headless host: the engine follows the
// controllers' views into the window and out again.
#include <gtest/gtest.h>

#include <memory>

#include "IntrinsicView.h"
#include "testsupport/GeometryPrinting.h"
#include "ui/controllers/ViewController.h"
#include "ui/hosts/HeadlessHost.h"
#include "ui/layout/LayoutAnchors.h"
#include "ui/layout/LayoutConstraint.h"
#include "ui/layout/LayoutGuide.h"

namespace ui {
namespace {

// A title at the top of the safe area and a button 40 above its bottom, as the result screen has.
class TitledScreen : public ViewController {
public:
    using ViewController::ViewController;
    std::shared_ptr<View> title = std::make_shared<testsupport::IntrinsicView>(Size{120, 30});
    std::shared_ptr<View> done = std::make_shared<View>();

protected:
    void viewDidLoad() override {
        View& root = *view();
        root.addSubview(title);
        root.addSubview(done);
        auto safe = anchors(safeAreaLayoutGuide(root));
        auto t = anchors(*title);
        auto d = anchors(*done);
        LayoutConstraint::activate(
            {t.top().constraintEqualTo(safe.top()), t.centerX().constraintEqualTo(safe.centerX()),
             t.height().constraintEqualToConstant(60), d.centerX().constraintEqualTo(safe.centerX()),
             d.bottom().constraintEqualTo(safe.bottom(), -40), d.width().constraintEqualToConstant(250),
             d.height().constraintEqualToConstant(60)});
    }
};

TEST(ControllerLayoutTest, ScreensLayOutInTheWindowsSafeArea) {
    HeadlessHost host(DeviceProfile::phone());
    auto root = ui::make<TitledScreen>();
    host.show(root);
    host.runUntilIdle();
    EXPECT_EQ(root->title->frame(), (Rect{135, 47, 120, 60}));
    EXPECT_EQ(root->done->frame(), (Rect{70, 710, 250, 60}));

    auto presented = ui::make<TitledScreen>();
    root->present(presented, true);
    host.advance(1);
    EXPECT_EQ(presented->title->frame(), (Rect{135, 47, 120, 60}));
    EXPECT_EQ(presented->done->frame(), (Rect{70, 710, 250, 60}));

    // Out of the window the screen's own constraints stay, and hold again when it comes back.
    root->dismiss(false);
    host.runUntilIdle();
    root->present(presented, false);
    host.runUntilIdle();
    EXPECT_EQ(presented->done->frame(), (Rect{70, 710, 250, 60}));
    EXPECT_EQ(root->done->frame(), (Rect{70, 710, 250, 60}));
}

TEST(ControllerLayoutTest, DeviceWithoutInsetsPlacesTheSameScreenAtTheEdges) {
    HeadlessHost host(DeviceProfile::flat());
    auto root = ui::make<TitledScreen>();
    host.show(root);
    host.runUntilIdle();
    EXPECT_EQ(root->title->frame(), (Rect{135, 0, 120, 60}));
    EXPECT_EQ(root->done->frame(), (Rect{70, 744, 250, 60}));
}

}  // namespace
}  // namespace ui
