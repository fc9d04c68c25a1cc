/*
 * Tests AlertController through option and directly, on a headless host. The tests cover layout in
 * a row and in a column, choosing an action, ignoring taps after the first and taps off the card,
 * and the timing of the present and dismiss transitions. Several tests compare the screen with
 * stored reference images.
 */
#include <gtest/gtest.h>

#include <optional>

#include "fundrel_ui/AlertTransitionAnimator.h"
#include "fundrel_ui/ExtendedButton.h"
#include "fundrel_ui/Option.h"
#include "testsupport/MatchesReference.h"
#include "ui/controls/Label.h"
#include "ui/hosts/HeadlessHost.h"
#include "ui/views/Make.h"

namespace fundrel_ui {
namespace {

class Alert : public ::testing::Test {
protected:
    // Shows a blue screen, presents a yes/no alert animated, and advances one second so the
    // presentation has finished before each test.
    void SetUp() override {
        screen->loadViewIfNeeded();
        screen->view()->setBackgroundColor(ui::Color::hex(0x4A90E2));
        host.show(screen);
        alert = option("Are you sure?", "You'll lose all progress", "Yes", "No", [this](bool positive) {
            answers.push_back(positive);
            // Records whether the alert was still presented when the callback ran.
            answeredWhilePresented = screen->presentedViewController() != nullptr;
        });
        screen->present(alert, true);
        host.advance(1);
    }
    ui::HeadlessHost host;
    std::shared_ptr<ui::ViewController> screen = ui::make<ui::ViewController>();
    std::shared_ptr<AlertController> alert;
    std::vector<bool> answers;
    // Starts true, so a test that expects false also fails when the callback never ran.
    bool answeredWhilePresented = true;
};

TEST_F(Alert, OverTheDimmedScreenWithTitleMessageAndTwoButtons) {
    EXPECT_EQ(alert->modalPresentationStyle(), ui::ModalPresentationStyle::overFullScreen);
    EXPECT_EQ(screen->view()->window(), host.window().get()) << "the screen stays visible";
    EXPECT_GT(alert->view()->backgroundColor().a, 0);
    EXPECT_LT(alert->view()->backgroundColor().a, 1);
    EXPECT_TRUE(host.findText("Are you sure?"));
    EXPECT_TRUE(host.findText("You'll lose all progress"));
    ASSERT_EQ(alert->buttons().size(), 2u);
    EXPECT_EQ(alert->buttons()[0]->currentTitle(), "No");
    EXPECT_EQ(alert->buttons()[1]->currentTitle(), "Yes");

    auto card = alert->cardView()->frame();
    EXPECT_DOUBLE_EQ(card.width(), AlertController::cardWidth);
    // The card is centred on the host's 390 by 844 screen.
    EXPECT_NEAR(card.midX(), 195, 1e-6);
    EXPECT_NEAR(card.midY(), 422, 1e-6);
    auto no = alert->buttons()[0]->frame(), yes = alert->buttons()[1]->frame();
    EXPECT_NEAR(no.y(), yes.y(), 1e-6);
    EXPECT_LT(no.maxX(), yes.minX() + 1e-6);
    // The last button in the row reaches the card's trailing edge and bottom.
    EXPECT_NEAR(yes.maxX(), card.width(), 1e-6);
    EXPECT_NEAR(yes.maxY(), card.height(), 1e-6);
    EXPECT_TRUE(testsupport::matchesReference(host, "fundrel-ui", "alert"));
}

// "Ask App Not to Track" is too wide for half the card, so both buttons stand full-width in a
// column, the first above the second.
TEST(AlertColumn, TitlesTooLongForARowStandInAColumnFirstOnTop) {
    ui::HeadlessHost host;
    auto screen = ui::make<ui::ViewController>();
    host.show(screen);
    int chosen = -1;
    auto alert = ui::make<AlertController>("Allow tracking?", "What the answer changes.");
    alert->addAction({"Ask App Not to Track", AlertController::ActionStyle::normal, [&] { chosen = 0; }});
    alert->addAction({"Allow", AlertController::ActionStyle::normal, [&] { chosen = 1; }});
    screen->present(alert, true);
    host.advance(1);

    ASSERT_EQ(alert->buttons().size(), 2u);
    auto card = alert->cardView()->frame();
    auto first = alert->buttons()[0]->frame(), second = alert->buttons()[1]->frame();
    for (const auto& button : {first, second}) {
        EXPECT_DOUBLE_EQ(button.x(), 0);
        EXPECT_DOUBLE_EQ(button.width(), AlertController::cardWidth);
        EXPECT_DOUBLE_EQ(button.height(), AlertController::buttonHeight);
    }
    // The two buttons are separated only by the hairline divider.
    EXPECT_NEAR(second.y(), first.maxY() + 0.5, 1e-6);
    EXPECT_NEAR(second.maxY(), card.height(), 1e-6);
    // The title fits the card's full width, so the column came from the share test and not from a
    // title wider than the card.
    EXPECT_LE(alert->buttons()[0]->titleLabel()->intrinsicContentSize().width, AlertController::cardWidth);
    EXPECT_TRUE(testsupport::matchesReference(host, "fundrel-ui", "alert-column"));

    host.tap(*alert->buttons()[1]);
    host.advance(1);
    EXPECT_EQ(chosen, 1);
}

TEST_F(Alert, PositiveAnswersTrueAfterTheAlertIsGone) {
    host.tap(*alert->buttons()[1]);
    host.advance(1);
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_FALSE(answeredWhilePresented);
    EXPECT_EQ(screen->presentedViewController(), nullptr);
    EXPECT_EQ(alert->view()->window(), nullptr);
}

// Taps after the first do nothing, because choose has already set chosen_ and disabled every
// button.
TEST_F(Alert, NegativeAnswersFalseAndOnlyTheFirstTapCounts) {
    host.tap(*alert->buttons()[0]);
    host.tap(*alert->buttons()[1]);
    host.tap(*alert->buttons()[0]);
    host.advance(1);
    EXPECT_EQ(answers, std::vector<bool>{false});
}

// A tap on the dimmed area outside the card neither answers nor dismisses.
TEST_F(Alert, ATapOnTheDimmedAreaDoesNothing) {
    host.tap({20, 20});
    host.advance(1);
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(screen->presentedViewController(), alert);
}

// Uses the layer's presentation values to sample the animation mid-way. Presenting starts fully
// transparent, with the card at scaleIn, and is partly faded in after 0.125 seconds. It is fully
// shown just after 0.25 seconds.
TEST(AlertTransition, FadesInWithTheCardSettlingAndFadesOut) {
    ui::HeadlessHost host;
    auto screen = ui::make<ui::ViewController>();
    host.show(screen);
    std::vector<bool> answers;
    auto alert = option("Title", "Message", "Yes", "No", [&](bool positive) { answers.push_back(positive); });
    screen->present(alert, true);
    auto shownAlpha = [&] { return alert->view()->layer().presentation().opacity; };
    auto shownCardScale = [&] { return alert->cardView()->layer().presentation().transform.a; };
    EXPECT_NEAR(shownAlpha(), 0, 1e-9);
    EXPECT_NEAR(shownCardScale(), AlertTransitionAnimator::scaleIn, 1e-9);
    // The alert's view is in its final full-screen frame from the start; only its alpha and the
    // card's scale animate.
    EXPECT_EQ(alert->view()->frame(), (ui::Rect{0, 0, 390, 844})) << "in place, not sliding";
    host.advance(0.125);
    EXPECT_GT(shownAlpha(), 0.1);
    EXPECT_LT(shownAlpha(), 0.9);
    host.advance(0.125 + 1e-6);
    EXPECT_NEAR(shownAlpha(), 1, 1e-9);
    EXPECT_NEAR(shownCardScale(), 1, 1e-9);

    host.tap(*alert->buttons()[0]);
    host.advance(0.1);
    // Part way through the fade-out the callback has not run yet; it runs once the dismissal
    // completes.
    EXPECT_TRUE(answers.empty()) << "the answer comes once the alert is gone";
    EXPECT_LT(shownAlpha(), 1);
    host.advance(0.1 + 1e-6);
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(alert->view()->superview(), nullptr);
}

// Without animation the transition duration is zero, so the completion runs inside present and the
// view is opaque at once.
TEST(AlertTransition, UnanimatedIsImmediate) {
    ui::HeadlessHost host;
    auto screen = ui::make<ui::ViewController>();
    host.show(screen);
    auto alert = option("Title", "Message", "Yes", "No", nullptr);
    bool shown = false;
    screen->present(alert, false, [&] { shown = true; });
    EXPECT_TRUE(shown);
    EXPECT_EQ(alert->view()->alpha(), 1);
}

}  // namespace
}  // namespace fundrel_ui
