/*
 * Tests TrackingPrompt::make, which returns a callable that asks the tracking question in an alert
 * and reports the choice as an optional bool. The alert goes over whatever is already presented in
 * the host's window. HeadlessHost drives the UI, and each advance(1) moves presentation or
 * dismissal forward. The answer comes only after the tapped alert has left, and it is nullopt when
 * there is no window to ask in.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "fundrel_ui/AlertController.h"
#include "fundrel_ui/ExtendedButton.h"
#include "service_screens/documents/DocumentViewController.h"
#include "ui/controllers/ViewController.h"
#include "ui/hosts/HeadlessHost.h"
#include "world/TrackingPrompt.h"

namespace vistrel {
namespace {

TEST(TrackingPrompt, AsksOverWhatTheKeyWindowShowsAndAnswersOnceItHasGone) {
    ui::HeadlessHost host;
    auto root = ui::make<ui::ViewController>();
    host.show(root);
    auto covering = ui::make<ui::ViewController>();
    root->present(covering, false);
    // Finishes presenting covering, so the prompt must go over it rather than over root.
    host.runUntilIdle();

    std::vector<std::optional<bool>> answers;
    auto prompt = TrackingPrompt::make("Vistrel");
    prompt([&](std::optional<bool> allowed) { answers.push_back(allowed); });
    // Lets the prompt present before the alert is looked for.
    host.advance(1);
    auto alert = std::dynamic_pointer_cast<fundrel_ui::AlertController>(covering->presentedViewController());
    ASSERT_NE(alert, nullptr) << "on top of what is presented";
    EXPECT_EQ(
        alert->title(),
        "Allow \u201CVistrel\u201D to track your activity across other companies\u2019 apps and websites?");
    ASSERT_EQ(alert->actions().size(), 2u);
    EXPECT_EQ(alert->actions()[0].title, "Ask App Not to Track");
    EXPECT_EQ(alert->actions()[1].title, "Allow");
    EXPECT_EQ(alert->actions()[0].style, alert->actions()[1].style) << "neither answer is suggested";

    // Button 0 matches action 0, "Ask App Not to Track", so the answer is false.
    host.tap(*alert->buttons()[0]);
    EXPECT_TRUE(answers.empty()) << "not while the alert is still leaving";
    // The alert's dismissal completes here, and only then is the answer delivered.
    host.advance(1);
    EXPECT_EQ(answers, std::vector<std::optional<bool>>{false});
    EXPECT_EQ(covering->presentedViewController(), nullptr);
}

TEST(TrackingPrompt, EscapeNeitherAnswersNorClosesWhatTheAlertCovers) {
    ui::HeadlessHost host;
    auto root = ui::make<ui::ViewController>();
    host.show(root);
    // A page that Escape would close, under the question.
    auto page = ui::make<services::DocumentViewController>("https://vistrel.example/pp/");
    root->present(page, false);
    host.runUntilIdle();

    std::vector<std::optional<bool>> answers;
    TrackingPrompt::make("Vistrel")([&](std::optional<bool> allowed) { answers.push_back(allowed); });
    host.advance(1);
    auto alert = std::dynamic_pointer_cast<fundrel_ui::AlertController>(page->presentedViewController());
    ASSERT_NE(alert, nullptr);
    // Escape reaches the alert on top, and neither dismisses it nor passes through to close the
    // page below.
    host.keyDown(ui::KeyboardHIDUsage::keyboardEscape);
    host.advance(1);
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(page->presentedViewController(), alert) << "the question still needs an answer";
    EXPECT_EQ(root->presentedViewController(), page);

    host.tap(*alert->buttons()[1]);
    host.advance(1);
    EXPECT_EQ(answers, std::vector<std::optional<bool>>{true});
}

TEST(TrackingPrompt, WithNoWindowToAskInItGivesNoAnswer) {
    ui::HeadlessHost host;
    std::vector<std::optional<bool>> answers;
    TrackingPrompt::make("Vistrel")([&](std::optional<bool> allowed) { answers.push_back(allowed); });
    // Nothing was shown, so there is no window: the answer arrives at once, with no advance.
    EXPECT_EQ(answers, std::vector<std::optional<bool>>{std::nullopt});
}

}  // namespace
}  // namespace vistrel
