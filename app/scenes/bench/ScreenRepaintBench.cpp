// Repaint benchmarks of the application's screens and animations: one line per screen.

#include "fundrel_ui/ViewControllerContainment.h"
#include "resources/Asset.h"
#include "scenes/consent/ConsentScene.h"
#include "scenes/hearing/HearingScene.h"
#include "scenes/home/HomeScene.h"
#include "scenes/settings/SettingsScene.h"
#include "scenes/vision/VisionScene.h"
#include "scenes/vision/about/VisionTestAboutViewController.h"
#include "scenes/vision/exam/instruction/VisionTestInstructionPopup.h"
#include "scenes/vision/exam/result/VisionTestResultViewController.h"
#include "scenes/vision/exam/screens/ColorBlindnessTestViewController.h"
#include "scenes/vision/exam/screens/ContrastVisionTestViewController.h"
#include "scenes/vision/exam/screens/VisionTestQuestionsViewController.h"
#include "scenes/vision/exam/screens/VisualAcuityTestViewController.h"
#include "support/ScreenBench.h"
#include "testsupport/PlainScreen.h"
#include "ui/views/Make.h"

namespace vistrel::bench {
namespace {

template <class Screen, class... Args>
ScreenMaker screen(Args... args) {
    return [=] { return ui::make<Screen>(args...); };
}

// The first answer card of a test screen.
std::shared_ptr<ui::View> firstCard(ui::ViewController& screen) {
    auto& test = dynamic_cast<VisionTestViewController&>(screen);
    const auto& cards = test.answerBar()->optionsStackView()->arrangedSubviews();
    return cards.empty() ? std::shared_ptr<ui::View>(test.answerBar()->nothingButton()) : cards.front();
}

std::shared_ptr<ui::View> letter(ui::ViewController& screen) {
    return dynamic_cast<VisualAcuityTestViewController&>(screen).letterView();
}

ScreenMaker result() {
    return [] {
        auto screen = std::make_shared<VisionTestResultViewController>([] {});
        screen->setLeftEyeValue("0.5(50%)");
        screen->setRightEyeValue("1.0(100%)");
        screen->setLeftEyeColor(Asset::citrus().color());
        screen->setRightEyeColor(Asset::grass().color());
        return screen;
    };
}

std::shared_ptr<ui::View> done(ui::ViewController& screen) {
    return dynamic_cast<VisionTestResultViewController&>(screen).doneButton();
}

// The vision tab as the home screen shows it: the title and the five cards.
ScreenMaker visionTab() {
    return [] {
        auto scene = ui::make<VisionScene>();
        return std::make_shared<testsupport::PlainScreen>([scene](ui::ViewController& home) {
            home.view()->setBackgroundColor(Asset::silver().color());
            fundrel_ui::addFullscreenChild(home, scene);
        });
    };
}

ScreenMaker settings() {
    return [] { return std::make_shared<SettingsScene>(); };
}

ScreenMaker colourDescription() {
    return [] { return std::make_shared<VisionTestAboutViewController>(VisionTest::colorBlindness); };
}

// A finger drags the description's divider back and forth, 4 points a frame, from where it rests
// to 120 points left of it.
void dragDivider(ScreenBench& bench, long frame) {
    auto& screen = dynamic_cast<VisionTestAboutViewController&>(*bench.screen());
    const auto& slider = *screen.compareSliderView();
    auto& window = *bench.host().window();
    double now = bench.host().clock().now();
    static ui::Point rest;  // where the finger went down, at the first frame of a run
    if (frame == 0) {
        rest = slider.convert(ui::Point{slider.separator()->frame().midX(), 100}, nullptr);
        window.touchDown(0, rest, now);
    }
    long step = frame % 60;
    double offset = 4 * double(step < 30 ? step : 60 - step);
    window.touchMove(0, {rest.x - offset, rest.y}, now);
}

ScreenMaker coverLeftEye() {
    return [] {
        return ui::make<VisionTestInstructionPopup>(std::vector{VisionTestInstruction::close(Eye::left)},
                                                    true);
    };
}

const bool registered = [] {
    registerScreen("visualAcuity", screen<VisualAcuityTestViewController>(), firstCard);
    registerScreen("contrast", screen<ContrastVisionTestViewController>(), firstCard);
    registerScreen("colorBlindness", screen<ColorBlindnessTestViewController>(), firstCard);
    registerScreen("visualField", screen<VisionTestQuestionsViewController>(VisionTest::visualField),
                   firstCard);
    registerScreen("astigmatism", screen<VisionTestQuestionsViewController>(VisionTest::astigmatism),
                   firstCard);
    registerScreen("result", result(), done);
    registerScreen("consent", [] { return std::make_shared<ConsentScene>(); });
    registerScreen("home", [] { return std::make_shared<HomeScene>(); });
    registerScreen("hearing", [] { return std::make_shared<HearingScene>(); });
    registerScreen("visionTab", visionTab());
    registerScreen("description", colourDescription());
    registerFrames("description", "dividerDrag", colourDescription(), dragDivider);
    // Its rows show no press of their own (the press is felt and heard).
    registerScreen("settings", settings());
    registerPopupOver("visualAcuity", screen<VisualAcuityTestViewController>(), letter, coverLeftEye());
    return true;
}();

}  // namespace
}  // namespace vistrel::bench
