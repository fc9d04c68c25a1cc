#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "analytics/AnalyticsEvent.h"
#include "core/Tweaks.h"
#include "foundation/ScopedReplacement.h"
#include "fundrel_ui/AlertController.h"
#include "fundrel_ui/ViewControllerContainment.h"
#include "scenes/vision/exam/base/VisionTestViewController.h"
#include "scenes/vision/exam/base/VisionTestViewControllerDelegate.h"
#include "scenes/vision/exam/instruction/VisionTestInstructionPopup.h"
#include "scenes/vision/exam/result/VisionTestResultViewController.h"
#include "services/storereview/StoreReview.h"
#include "testsupport/CountingStoreReview.h"
#include "testsupport/FakeWorld.h"
#include "testsupport/ScreenGeometry.h"
#include "ui/hosts/Application.h"
#include "ui/hosts/HeadlessHost.h"
#include "ui/views/Make.h"

namespace testsupport {

// Stands in for the test's description screen: shows the test above itself and removes it, and
// everything above it, in one step.
class PresentingScreen final : public ui::ViewController, public vistrel::VisionTestViewControllerDelegate {
public:
    using ui::ViewController::ViewController;
    void dismiss(bool animated, std::function<void()> completion) override {
        ++dismissals;
        ui::ViewController::dismiss(animated, std::move(completion));
    }
    int dismissals = 0;

protected:
    void viewDidLoad() override { view()->setBackgroundColor(ui::Color::white()); }
};

// A test screen run the way the vision tab runs it, on the phone profile with its safe area, in a
// world of the test's own; the clock moves only when the test moves it.
class TestScreenFixture : public ::testing::Test {
protected:
    // As the launch does: letter sizes from the host's screen, answer words from the strings table.
    TestScreenFixture() { world.installLiveServices(); }

    // Presents `screen` over the presenter and waits for it and its first instruction to arrive.
    void start(const std::shared_ptr<vistrel::VisionTestViewController>& screen) {
        host.show(presenter);
        ui::Application::shared().becomeActive();
        screen->setDelegate(presenter);
        presenter->present(screen, true);
        settle();
    }

    // Runs frames until no presentation or dismissal is under way.
    void settle() {
        host.runUntilIdle();
        for (int frame = 0; frame < 600 && host.window()->isTransitioning(); ++frame) host.advance(1.0 / 60);
        host.runUntilIdle();
    }

    // The answer delay on the manual clock, and whatever it starts.
    void waitAnswerDelay() {
        host.advance(vistrel::Tweaks::value(vistrel::Tweaks::answerIdle()));
        settle();
    }

    // The screen on top of whatever the window shows (the presenter, unless a test shows another root).
    std::shared_ptr<ui::ViewController> top() const {
        const auto& root = host.window()->rootViewController();
        return fundrel_ui::topPresentedViewController(root ? *root : *presenter);
    }
    template <class T>
    std::shared_ptr<T> topAs() const {
        return std::dynamic_pointer_cast<T>(top());
    }

    // The card of `value` ("" is the Nothing card); fails the test when there is none.
    static std::shared_ptr<vistrel::VisionTestOptionButton> card(
        const vistrel::VisionTestViewController& screen, const std::string& value) {
        const auto& bar = *screen.answerBar();
        if (value.empty() && bar.hasNothingOption()) return bar.nothingButton();
        for (const auto& view : bar.optionsStackView()->arrangedSubviews())
            if (auto button = std::dynamic_pointer_cast<vistrel::VisionTestOptionButton>(view))
                if (button->value() == value) return button;
        ADD_FAILURE() << "no card \"" << value << "\"";
        return nullptr;
    }
    std::vector<std::string> cardValues(const vistrel::VisionTestViewController& screen) const {
        std::vector<std::string> values;
        for (const auto& view : screen.answerBar()->optionsStackView()->arrangedSubviews())
            if (auto button = std::dynamic_pointer_cast<vistrel::VisionTestOptionButton>(view))
                values.push_back(button->value());
        return values;
    }
    // A finger on the card, as the user chooses it.
    std::shared_ptr<vistrel::VisionTestOptionButton> choose(const vistrel::VisionTestViewController& screen,
                                                            const std::string& value) {
        auto button = card(screen, value);
        if (button) host.tap(*button);
        return button;
    }
    // Chooses and waits out the answer delay.
    void answer(const vistrel::VisionTestViewController& screen, const std::string& value) {
        choose(screen, value);
        waitAnswerDelay();
    }

    // The instruction popup on top, if one is.
    std::shared_ptr<vistrel::VisionTestInstructionPopup> instructionPopup() const {
        return topAs<vistrel::VisionTestInstructionPopup>();
    }
    // The texts of its instructions, in order.
    static std::vector<std::string> texts(const vistrel::VisionTestInstructionPopup& popup) {
        std::vector<std::string> out;
        for (const auto& instruction : popup.instructions()) out.push_back(instruction.text());
        return out;
    }
    // Leaves the popup on top through its button, page by page.
    void leaveInstructions() {
        for (int page = 0; page < 5; ++page) {
            auto popup = instructionPopup();
            if (!popup) return;
            host.tap(*popup->nextButton());
            host.advance(0.5);  // the page scrolls, or the popup leaves
            settle();
        }
        ADD_FAILURE() << "the instruction popup does not go away";
    }

    // The close confirmation on top, if it is.
    std::shared_ptr<fundrel_ui::AlertController> alert() const {
        return topAs<fundrel_ui::AlertController>();
    }
    void tapAlertButton(const std::string& title) {
        auto shown = alert();
        ASSERT_TRUE(shown);
        for (const auto& button : shown->buttons())
            if (button->currentTitle() == title) return host.tap(*button);
        FAIL() << "no button " << title;
    }

    // The plain events sent so far with this name.
    std::vector<analytics::AnalyticsEvent::Plain> events(const std::string& name) const {
        std::vector<analytics::AnalyticsEvent::Plain> found;
        for (const auto& event : world.analytics->events)
            if (auto plain = event.asPlain(); plain && plain->name == name) found.push_back(*plain);
        return found;
    }
    std::vector<std::string> hapticsOf(const std::string& prefix) const {
        std::vector<std::string> found;
        for (const auto& signal : world.haptics())
            if (signal.rfind(prefix, 0) == 0) found.push_back(signal);
        return found;
    }

    FakeWorld world;
    ui::HeadlessHost host{phoneProfile()};
    std::shared_ptr<PresentingScreen> presenter = ui::make<PresentingScreen>();
    std::shared_ptr<CountingStoreReview> review = std::make_shared<CountingStoreReview>();

private:
    foundation::ScopedReplacement<std::shared_ptr<services::StoreReview>> installedReview_{
        services::StoreReview::slot(), review};
};

}  // namespace testsupport
