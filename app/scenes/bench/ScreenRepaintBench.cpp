// Repaint benchmarks of the application's screens and animations: one line per screen.

#include "fundrel_ui/ViewControllerContainment.h"
#include "resources/Asset.h"
#include "scenes/WorldFeedback.h"
#include "scenes/consent/ConsentScene.h"
#include "scenes/hearing/HearingScene.h"
#include "scenes/home/HomeScene.h"
#include "scenes/home/HomeTab.h"
#include "scenes/home/HomeTabBarView.h"
#include "scenes/settings/SettingsScene.h"
#include "scenes/vision/VisionScene.h"
#include "scenes/vision/about/VisionTestAboutViewController.h"
#include "scenes/vision/exam/instruction/VisionTestInstructionPopup.h"
#include "scenes/vision/exam/result/VisionTestResultViewController.h"
#include "scenes/vision/exam/screens/ColorBlindnessTestViewController.h"
#include "scenes/vision/exam/screens/ContrastVisionTestViewController.h"
#include "scenes/vision/exam/screens/VisionTestQuestionsViewController.h"
#include "scenes/vision/exam/screens/VisualAcuityTestViewController.h"
#include "service_screens/documents/DocumentViewController.h"
#include "service_screens/sharing/ShareSheetViewController.h"
#include "support/ScreenBench.h"
#include "testsupport/PlainScreen.h"
#include "ui/views/Layer.h"
#include "ui/views/Make.h"

namespace vistrel::bench {
namespace {

template <class Screen, class... Args>
ScreenMaker screen(Args... args) {
    return [=](const std::shared_ptr<AppWorld>& world) { return ui::make<Screen>(world, args...); };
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
    return [](const std::shared_ptr<AppWorld>& world) {
        auto screen = ui::make<VisionTestResultViewController>(WorldFeedback::make(world), [] {});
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
    return [](const std::shared_ptr<AppWorld>& world) {
        auto scene = ui::make<VisionScene>(world);
        return ui::make<testsupport::PlainScreen>([scene](ui::ViewController& home) {
            home.view()->setBackgroundColor(Asset::silver().color());
            fundrel_ui::addFullscreenChild(home, scene);
        });
    };
}

// The home screen on one tab, as a tap on the tab's item leaves it.
ScreenMaker home(HomeTab tab) {
    return [tab](const std::shared_ptr<AppWorld>& world) {
        auto scene = ui::make<HomeScene>(world);
        scene->loadViewIfNeeded();
        scene->tabsController()->selectTab(identifier(tab), false);
        return scene;
    };
}

fundrel_ui::TabBarViewController& tabsOf(ui::ViewController& screen) {
    return *dynamic_cast<HomeScene&>(screen).tabsController();
}

// A finger taps the next tab's item as soon as the cursor rests under the last one: the frames
// from each tap, which changes the tab's screen, until the cursor's spring has settled.
void tapNextTab(ScreenBench& bench, long frame) {
    auto& tabs = tabsOf(*bench.screen());
    auto& bar = dynamic_cast<HomeTabBarView&>(*tabs.tabBarView());
    if (frame > 0 && !bar.cursorView()->layer().animationKeys().empty()) return;
    auto next = (tabs.selectedIndex().value_or(0) + 1) % bar.items().size();
    bench.tap(dynamic_cast<ui::View&>(*bar.items()[next]));
}

// What a tap on one of the profile tab's rows does: the share sheet, a document page.
ScreenAction tapRow(SettingsCell cell) {
    return [cell](ui::ViewController& screen) {
        dynamic_cast<SettingsScene&>(*tabsOf(screen).selectedTab()->controller).didTap(cell);
    };
}

std::shared_ptr<ui::View> copy(ui::ViewController& sheet) {
    return dynamic_cast<services::ShareSheetViewController&>(sheet).copyButton();
}

std::shared_ptr<ui::View> cancel(ui::ViewController& sheet) {
    return dynamic_cast<services::ShareSheetViewController&>(sheet).cancelButton();
}

std::shared_ptr<ui::View> documentDone(ui::ViewController& page) {
    return dynamic_cast<services::DocumentViewController&>(page).doneButton();
}

ScreenMaker settings() {
    return [](const std::shared_ptr<AppWorld>& world) { return ui::make<SettingsScene>(world); };
}

ScreenMaker colourDescription() {
    return [](const std::shared_ptr<AppWorld>& world) {
        return ui::make<VisionTestAboutViewController>(WorldFeedback::make(world),
                                                       VisionTest::colorBlindness);
    };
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
    return [](const std::shared_ptr<AppWorld>& world) {
        return ui::make<VisionTestInstructionPopup>(
            WorldFeedback::make(world), std::vector{VisionTestInstruction::close(Eye::left)}, true);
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
    registerScreen("consent",
                   [](const std::shared_ptr<AppWorld>& world) { return ui::make<ConsentScene>(world); });
    registerScreen("home", [](const std::shared_ptr<AppWorld>& world) { return ui::make<HomeScene>(world); });
    registerScreen("homeHearing", home(HomeTab::hearing));
    registerScreen("homeProfile", home(HomeTab::profile));
    registerFrames("home", "tabCursorSpring", home(HomeTab::vision), tapNextTab);
    registerScreen("hearing", [](const std::shared_ptr<AppWorld>&) { return ui::make<HearingScene>(); });
    registerScreen("visionTab", visionTab());
    registerScreen("description", colourDescription());
    registerFrames("description", "dividerDrag", colourDescription(), dragDivider);
    // Its rows show no press of their own (the press is felt and heard).
    registerScreen("settings", settings());
    registerPresented("shareSheet", home(HomeTab::profile), tapRow(SettingsCell::shareApp), copy, cancel);
    registerPresented("document", home(HomeTab::profile), tapRow(SettingsCell::privacy), documentDone,
                      documentDone);
    registerPopupOver("visualAcuity", screen<VisualAcuityTestViewController>(), letter, coverLeftEye());
    return true;
}();

}  // namespace
}  // namespace vistrel::bench
