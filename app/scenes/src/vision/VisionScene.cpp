/*
 * Shows the vision test list full-screen and is the delegate of the list, the about screen and
 * every test screen, so it drives the whole flow. A picked test opens its about screen modally,
 * Start there presents the matching test screen on top of it, and cancel dismisses the about
 * screen. Each step that actually presents or closes something is logged to analytics with the
 * test's raw value as the Test property.
 */
#include "scenes/vision/VisionScene.h"

#include <string>

#include "analytics/AnalyticsEvent.h"
#include "fundrel_ui/ViewControllerContainment.h"
#include "scenes/WorldFeedback.h"
#include "scenes/vision/about/VisionTestAboutViewController.h"
#include "scenes/vision/exam/screens/ColorBlindnessTestViewController.h"
#include "scenes/vision/exam/screens/ContrastVisionTestViewController.h"
#include "scenes/vision/exam/screens/VisionTestQuestionsViewController.h"
#include "scenes/vision/exam/screens/VisualAcuityTestViewController.h"
#include "ui/views/Make.h"

namespace vistrel {

namespace {

// The screen that runs `test`.
std::shared_ptr<VisionTestViewController> makeTestScreen(const std::shared_ptr<AppWorld>& world,
                                                         VisionTest test) {
    // Colour blindness, acuity and contrast each have their own screen. Visual field and
    // astigmatism share the questions screen, which is told which of the two it runs.
    switch (test) {
        case VisionTest::colorBlindness:
            return ui::make<ColorBlindnessTestViewController>(world);
        case VisionTest::visualAcuity:
            return ui::make<VisualAcuityTestViewController>(world);
        case VisionTest::contrastVision:
            return ui::make<ContrastVisionTestViewController>(world);
        case VisionTest::visualField:
        case VisionTest::astigmatism:
            return ui::make<VisionTestQuestionsViewController>(world, test);
    }
    // Reached only for a value outside the listed cases. The caller then presents nothing and logs
    // nothing.
    return nullptr;
}

}  // namespace

VisionScene::VisionScene(ui::MakeKey key, std::shared_ptr<AppWorld> world)
    : BaseViewController(key),
      world_(std::move(world)),
      testListViewController_(ui::make<VisionTestListViewController>(world_)) {}

void VisionScene::logTestEvent(const std::string& name, VisionTest test) {
    // Every event carries a single property, Test, holding the test's raw value as a string.
    world_->analytics->log(
        analytics::AnalyticsEvent::plain(name, {{"Test", std::string(rawValue(test))}}, false));
}

void VisionScene::viewDidLoad() {
    BaseViewController::viewDidLoad();
    // The scene becomes the list's delegate before the list is added, so every pick made once the
    // list shows comes back here.
    testListViewController_->setDelegate(std::static_pointer_cast<VisionScene>(shared()));
    fundrel_ui::addFullscreenChild(*this, testListViewController_);
}

void VisionScene::visionTestList(VisionTestListViewController&, VisionTest test) {
    auto about = ui::make<VisionTestAboutViewController>(WorldFeedback::make(world_), test);
    about->setDelegate(std::static_pointer_cast<VisionScene>(shared()));
    present(about, true);
    // A second card pressed with the first is refused while the first description opens.
    if (about->presentingViewController()) logTestEvent("Test About Opened", test);
}

void VisionScene::visionTestAboutDidCancel(VisionTestAboutViewController& screen) {
    auto test = screen.test();
    // The test is read before the screen is dismissed, and the close is logged after the dismiss
    // call.
    screen.dismiss(true);
    logTestEvent("Test About Closed", test);
}

void VisionScene::visionTestAbout(VisionTestAboutViewController& screen, VisionTest test) {
    auto testScreen = makeTestScreen(world_, test);
    if (!testScreen) return;
    testScreen->setDelegate(std::static_pointer_cast<VisionScene>(shared()));
    // Presented from the about screen rather than from the scene, so the test screen stacks above
    // the description instead of replacing it.
    screen.present(testScreen, true);
    // Logged only when the present took effect, so a refused presentation is not counted as a
    // start.
    if (testScreen->presentingViewController()) logTestEvent("Test Started", test);
}

// Calls ui::ViewController::dismiss directly, which skips any dismiss override that
// BaseViewController may define.
void VisionScene::dismiss(bool animated, std::function<void()> completion) {
    ui::ViewController::dismiss(animated, std::move(completion));
}

}  // namespace vistrel
