// Repaint benchmarks of the application's screens: one line per screen.

#include "resources/Asset.h"
#include "scenes/vision/exam/instruction/VisionTestInstructionPopup.h"
#include "scenes/vision/exam/result/VisionTestResultViewController.h"
#include "scenes/vision/exam/screens/ColorBlindnessTestViewController.h"
#include "scenes/vision/exam/screens/ContrastVisionTestViewController.h"
#include "scenes/vision/exam/screens/VisionTestQuestionsViewController.h"
#include "scenes/vision/exam/screens/VisualAcuityTestViewController.h"
#include "support/ScreenBench.h"
#include "ui/views/Make.h"

namespace vistrel::bench {
namespace {

// Copies `args` into the maker, so every call builds a fresh `Screen` with the same arguments.
template <class Screen, class... Args>
ScreenMaker screen(Args... args) {
    return [=] { return ui::make<Screen>(args...); };
}

// The first answer card of a test screen.
std::shared_ptr<ui::View> firstCard(ui::ViewController& screen) {
    // A reference dynamic_cast throws std::bad_cast on another kind of screen, so firstCard suits
    // only test screens.
    auto& test = dynamic_cast<VisionTestViewController&>(screen);
    const auto& cards = test.answerBar()->optionsStackView()->arrangedSubviews();
    // With no cards in the options stack, the "Nothing" button is pressed instead.
    return cards.empty() ? std::shared_ptr<ui::View>(test.answerBar()->nothingButton()) : cards.front();
}

// The view registerPopupOver moves by a point each frame, so the blurred area under the popup must
// be painted anew.
std::shared_ptr<ui::View> letter(ui::ViewController& screen) {
    return dynamic_cast<VisualAcuityTestViewController&>(screen).letterView();
}

ScreenMaker result() {
    return [] {
        // Fixed values and an empty done action make every result screen paint the same.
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

std::shared_ptr<ui::ViewController> coverLeftEye() {
    // The popup shows the single instruction to close the left eye.
    return ui::make<VisionTestInstructionPopup>(std::vector{VisionTestInstruction::close(Eye::left)}, true);
}

// Runs during static initialisation, so every benchmark is registered before the benchmark runner
// lists them; the bool itself is never read.
const bool registered = [] {
    registerScreen("visualAcuity", screen<VisualAcuityTestViewController>(), firstCard);
    registerScreen("contrast", screen<ContrastVisionTestViewController>(), firstCard);
    registerScreen("colorBlindness", screen<ColorBlindnessTestViewController>(), firstCard);
    registerScreen("visualField", screen<VisionTestQuestionsViewController>(VisionTest::visualField),
                   firstCard);
    registerScreen("astigmatism", screen<VisionTestQuestionsViewController>(VisionTest::astigmatism),
                   firstCard);
    registerScreen("result", result(), done);
    // The popup benchmarks end in popupIn, popupOut and popupShown, so their names stay apart from
    // the registerScreen names for "visualAcuity" above.
    registerPopupOver("visualAcuity", screen<VisualAcuityTestViewController>(), letter, coverLeftEye);
    return true;
}();

}  // namespace
}  // namespace vistrel::bench
