/*
 * Checks the answer bar of the vision exams by hosting it headlessly on a phone-sized screen and
 * reading back frames, colours, delegate calls and feedback. Every test first calls show, which
 * builds the bar with or without its Nothing card, places it and lays it out. It then calls
 * reload, which sets the options and rebuilds the cards. Both steps run the host until idle, so
 * frames are final before they are read. Taps go through the host, choices land in
 * RecordingDelegate, and haptics and sounds land in the fake world. Two snapshot tests compare the
 * rendered screen with stored pictures.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "resources/Asset.h"
#include "scenes/WorldFeedback.h"
#include "scenes/vision/exam/bars/VisionTestAnswerOptionsBar.h"
#include "testsupport/FakeWorld.h"
#include "testsupport/GeometryPrinting.h"
#include "testsupport/MatchesReference.h"
#include "testsupport/PlainScreen.h"
#include "testsupport/ScreenGeometry.h"
#include "ui/hosts/HeadlessHost.h"
#include "ui/layout/LayoutAnchors.h"
#include "ui/layout/LayoutConstraint.h"
#include "ui/layout/LayoutGuide.h"
#include "ui/views/Make.h"

namespace vistrel {
namespace {

using testsupport::windowFrame;

// One delegate call as recorded: the bar that called, the chosen value and the button that was
// tapped.
struct Choice {
    VisionTestAnswerOptionsBar* bar;
    std::string value;
    std::shared_ptr<VisionTestOptionButton> button;
};

// Appends every call in order, so tests can check both how many choices were reported and what
// each one carried.
class RecordingDelegate : public VisionTestAnswerOptionsBarDelegate {
public:
    void answerOptionsBar(VisionTestAnswerOptionsBar& bar, const std::string& value,
                          const std::shared_ptr<VisionTestOptionButton>& button) override {
        choices.push_back({&bar, value, button});
    }
    std::vector<Choice> choices;
};

// A bar placed as the test screens place it: 200 high at the bottom of the safe area, as wide as it.
class AnswerBarTest : public ::testing::Test {
protected:
    // hasNothingOption decides whether the bar shows the Nothing card under the row of options.
    // Running the host until idle at the end lets layout settle before any frame is read.
    void show(bool hasNothingOption) {
        bar = ui::make<VisionTestAnswerOptionsBar>(WorldFeedback::make(world.world), hasNothingOption);
        bar->setDelegate(delegate);
        // The lambda captures its own copy of the pointer rather than the fixture, and runs when
        // the screen sets up its view, which is where the bar is added and constrained.
        auto barView = bar;
        host.show(ui::make<testsupport::PlainScreen>([barView](ui::ViewController& screen) {
            auto& view = *screen.view();
            view.addSubview(barView);
            auto b = ui::anchors(*barView), safe = ui::anchors(ui::safeAreaLayoutGuide(view));
            ui::LayoutConstraint::activate({
                b.height().constraintEqualToConstant(200),
                b.bottom().constraintEqualTo(safe.bottom()),
                b.width().constraintEqualTo(safe.width()),
                b.centerX().constraintEqualTo(safe.centerX()),
            });
        }));
        host.runUntilIdle();
    }

    // Both steps are needed: setOptions alone leaves the cards as they were, and they change only
    // at reloadOptions, as OptionsChangeNothingUntilReloaded shows.
    void reload(std::vector<std::string> options) {
        bar->setOptions(std::move(options));
        bar->reloadOptions();
        host.runUntilIdle();
    }

    // Reads the cards back from the stack's arranged subviews in display order; a subview that is
    // not a VisionTestOptionButton comes back as nullptr.
    std::vector<std::shared_ptr<VisionTestOptionButton>> cards() const {
        std::vector<std::shared_ptr<VisionTestOptionButton>> out;
        for (const auto& view : bar->optionsStackView()->arrangedSubviews())
            out.push_back(std::dynamic_pointer_cast<VisionTestOptionButton>(view));
        return out;
    }

    // Frames relative to the bar's top left corner.
    ui::Rect inBar(const ui::View& view) const { return view.convert(view.bounds(), bar.get()); }

    testsupport::FakeWorld world;
    // The phone profile gives a 390 by 844 window with safe-area insets of 47 at the top and 34 at
    // the bottom, the numbers the frame checks are built from.
    ui::HeadlessHost host{testsupport::phoneProfile()};
    // Owned here because the bar holds its delegate weakly; without this owner no choices would be
    // recorded.
    std::shared_ptr<RecordingDelegate> delegate = std::make_shared<RecordingDelegate>();
    std::shared_ptr<VisionTestAnswerOptionsBar> bar;
};

TEST_F(AnswerBarTest, WithNothingTheRowSitsAboveTheNothingCard) {
    show(true);
    reload({"C", "D", "E", "F"});

    // The bar meets the bottom of the safe area: 844 - 34 = 810, less its 200 height gives y 610,
    // at the full 390 width.
    EXPECT_EQ(windowFrame(*bar), (ui::Rect{0, 844 - 34 - 200, 390, 200}));
    // Row and Nothing card share one 285 wide column centred in the bar, (390 - 285) / 2 = 52.5.
    // The Nothing card ends at 170, 30 above the bar's bottom, and the row sits 20 above it, from
    // 50 to 100.
    EXPECT_EQ(inBar(*bar->nothingButton()), (ui::Rect{52.5, 120, 285, 50}));
    EXPECT_EQ(inBar(*bar->optionsStackView()), (ui::Rect{52.5, 50, 285, 50}));
    // The question label ends 20 above the row and may grow upwards, but not past the bar's top.
    EXPECT_NEAR(inBar(*bar->questionLabel()).maxY(), 30, 1e-9);
    EXPECT_GE(inBar(*bar->questionLabel()).minY(), 0);
    EXPECT_EQ(inBar(*bar->questionLabel()).width(), 390 - 50);
    // The Nothing card is a direct child of the bar, not one of the stack's arranged cards, so
    // cards() returns only the letters.
    EXPECT_EQ(bar->nothingButton()->superview(), bar.get());
    // Defaults before any setter: the Nothing title, the default question and a one-line limit.
    EXPECT_EQ(bar->nothingButton()->titleLabel()->text(), "Nothing");
    EXPECT_EQ(bar->question(), "What do you see?");
    EXPECT_EQ(bar->questionLines(), 1);

    auto row = cards();
    ASSERT_EQ(row.size(), 4u);
    const std::vector<std::string> letters{"C", "D", "E", "F"};
    for (std::size_t i = 0; i < row.size(); ++i) {
        SCOPED_TRACE(letters[i]);
        EXPECT_EQ(row[i]->value(), letters[i]);
        EXPECT_EQ(row[i]->titleLabel()->text(), letters[i]);
        // Each card is 60 wide with 15 between cards, so card i starts at 52.5 + 75 i: C at 52.5
        // and F at 277.5, ending at 337.5, the row's right edge.
        EXPECT_EQ(inBar(*row[i]), (ui::Rect{52.5 + 75.0 * double(i), 50, 60, 50}));
        EXPECT_EQ(row[i]->cardView()->backgroundColor(), Asset::sky().color());
        EXPECT_EQ(row[i]->titleLabel()->textColor(), ui::Color::white());
        EXPECT_EQ(row[i]->titleLabel()->font().size(), 28);
        EXPECT_EQ(row[i]->cardView()->frame(), row[i]->bounds());
    }
}

TEST_F(AnswerBarTest, WithoutNothingTheRowSitsThirtyAboveTheBottom) {
    show(false);
    reload({"Yes", "No"});

    // Without the Nothing card, that card is taken out of the bar. The row drops to where the card
    // would have been, 120 to 170, and the question label follows to end at 100.
    EXPECT_EQ(bar->nothingButton()->superview(), nullptr);
    EXPECT_EQ(inBar(*bar->optionsStackView()), (ui::Rect{52.5, 120, 285, 50}));
    EXPECT_NEAR(inBar(*bar->questionLabel()).maxY(), 100, 1e-9);
    auto row = cards();
    ASSERT_EQ(row.size(), 2u);
    // Two cards split the 285 row with the same 15 gap: (285 - 15) / 2 = 135 each, the second
    // starting at 52.5 + 135 + 15 = 202.5.
    EXPECT_EQ(inBar(*row[0]), (ui::Rect{52.5, 120, 135, 50}));
    EXPECT_EQ(inBar(*row[1]), (ui::Rect{202.5, 120, 135, 50}));
}

TEST_F(AnswerBarTest, CardWidthsFollowTheirCount) {
    show(true);
    const struct {
        std::size_t count;
        double width;
    } cases[] = {{1, 285}, {2, 135}, {3, 85}, {4, 60}, {5, 45}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        std::vector<std::string> options;
        // Builds n one-letter options: A, B, C and so on.
        for (std::size_t i = 0; i < c.count; ++i) options.push_back(std::string(1, char('A' + i)));
        reload(options);
        auto row = cards();
        ASSERT_EQ(row.size(), c.count);
        for (const auto& card : row) EXPECT_NEAR(card->bounds().width(), c.width, 1e-9);
        // Counts all subviews, not only arranged ones, so a card left behind in the stack but no
        // longer arranged also fails.
        EXPECT_EQ(bar->optionsStackView()->subviews().size(), c.count);  // the old cards are gone
    }
    // An empty list leaves the stack with no cards at all.
    reload({});
    EXPECT_TRUE(bar->optionsStackView()->subviews().empty());
}

TEST_F(AnswerBarTest, OptionsChangeNothingUntilReloaded) {
    show(true);
    reload({"C", "D", "E", "F"});
    auto before = cards();
    // The cards, compared by pointer, stay the very same objects until reloadOptions is called.
    bar->setOptions({"K", "N"});
    host.runUntilIdle();
    EXPECT_EQ(cards(), before);
    bar->reloadOptions();
    ASSERT_EQ(cards().size(), 2u);
    EXPECT_EQ(cards()[0]->value(), "K");
}

TEST_F(AnswerBarTest, TappingACardReportsItsValueAndTheCard) {
    show(true);
    reload({"C", "D", "E", "F"});
    auto row = cards();
    // The third card, E, and then the Nothing card, which reports an empty value together with the
    // Nothing button itself.
    host.tap(*row[2]);
    host.tap(*bar->nothingButton());

    ASSERT_EQ(delegate->choices.size(), 2u);
    EXPECT_EQ(delegate->choices[0].bar, bar.get());
    EXPECT_EQ(delegate->choices[0].value, "E");
    EXPECT_EQ(delegate->choices[0].button, row[2]);
    EXPECT_EQ(delegate->choices[1].value, "");
    EXPECT_EQ(delegate->choices[1].button, bar->nothingButton());
}

TEST_F(AnswerBarTest, LiftingTheFingerOutsideOrWithoutADelegateReportsNothing) {
    show(true);
    reload({"C", "D", "E", "F"});
    auto card = cards()[0];
    auto center = ui::HeadlessHost::centerOf(*card);
    host.touchDown(center);
    // The card's centre is at 610 + 50 + 25 = 685 in the window; 150 up is 535, above the bar, so
    // lifting there is not a tap.
    host.touchMove({center.x, center.y - 150});
    host.touchUp({center.x, center.y - 150});
    EXPECT_TRUE(delegate->choices.empty());

    // The bar holds its delegate weakly: once it is gone there is nobody to tell. This one counts
    // into the test's own variable, so a call would still show after it is gone.
    struct CountingDelegate final : VisionTestAnswerOptionsBarDelegate {
        explicit CountingDelegate(int& choices) : choices(choices) {}
        void answerOptionsBar(VisionTestAnswerOptionsBar&, const std::string&,
                              const std::shared_ptr<VisionTestOptionButton>&) override {
            ++choices;
        }
        int& choices;
    };
    int choices = 0;
    auto counting = std::make_shared<CountingDelegate>(choices);
    // Replaces the recording delegate, so only this counter sees the tap.
    bar->setDelegate(counting);
    host.tap(*card);
    ASSERT_EQ(choices, 1) << "a delegate that is there is told";

    std::weak_ptr<CountingDelegate> released = counting;
    counting.reset();
    // Both owners are released, so no delegate object is left; the expired weak pointer shows the
    // bar held no strong reference.
    delegate.reset();
    EXPECT_TRUE(released.expired()) << "the bar does not keep its delegate alive";
    host.tap(*card);
    EXPECT_EQ(choices, 1) << "nobody is told of the choice";
    EXPECT_EQ(bar->delegate(), nullptr);
}

TEST_F(AnswerBarTest, ReloadingTurnsAColouredNothingCardSkyAgain) {
    show(true);
    // reloadOptions turns the Nothing card back to sky, even after its colour was changed by hand.
    bar->nothingButton()->cardView()->setBackgroundColor(Asset::tomato().color());
    reload({"C", "D"});
    EXPECT_EQ(bar->nothingButton()->cardView()->backgroundColor(), Asset::sky().color());
}

TEST_F(AnswerBarTest, TouchDownOnACardGivesTheLightTapAndTheClick) {
    show(true);
    reload({"C", "D", "E", "F"});
    auto center = ui::HeadlessHost::centerOf(*cards()[1]);
    // Feedback comes on touch down, before any choice: one light impact and one click.
    host.touchDown(center);
    EXPECT_EQ(world.haptics(), (std::vector<std::string>{"impact(light)"}));
    EXPECT_EQ(world.sounds(), (std::vector<std::string>{"click"}));
    EXPECT_TRUE(delegate->choices.empty());  // chosen only when the finger lifts
    host.touchUp(center);
    EXPECT_EQ(delegate->choices.size(), 1u);

    world.clear();
    // With vibration off in settings, the haptic is dropped but the click still plays; the Nothing
    // card gives the same feedback as the letter cards.
    world.settings->vibrationOn = false;
    host.touchDown(ui::HeadlessHost::centerOf(*bar->nothingButton()));
    EXPECT_TRUE(world.haptics().empty());
    EXPECT_EQ(world.sounds(), (std::vector<std::string>{"click"}));
}

TEST_F(AnswerBarTest, APressedCardShrinksAndComesBack) {
    show(true);
    reload({"C", "D", "E", "F"});
    auto card = cards()[0];
    // Reads the scale the screen shows mid-animation from the presentation layer, unlike
    // card->transform(), which holds the target value.
    auto scaleOnScreen = [&] { return card->layer().presentation().transform.a; };
    auto center = ui::HeadlessHost::centerOf(*card);

    host.touchDown(center);
    // The model transform takes 0.975 at once on touch down while the presentation eases towards
    // it.
    EXPECT_EQ(card->transform(), ui::Transform::scale(0.975));
    host.advance(0.05);
    EXPECT_GT(scaleOnScreen(), 0.975);
    EXPECT_LT(scaleOnScreen(), 1.0);
    // Moving the finger on the card does not start the shrink over.
    host.touchMove({center.x + 3, center.y});
    // The checks expect the shrink settled 0.15 seconds after touch down, timed from the touch and
    // not from the move.
    host.advance(0.1);
    EXPECT_NEAR(scaleOnScreen(), 0.975, 1e-9);
    host.advance(0.05);
    EXPECT_DOUBLE_EQ(scaleOnScreen(), 0.975);
    // Title and card shrink with the control.
    EXPECT_EQ(card->titleLabel()->transform(), ui::Transform::identity());

    host.touchUp(center);
    // Lifting the finger sets the model back to identity at once, and within 0.2 seconds the
    // screen shows full size again.
    EXPECT_EQ(card->transform(), ui::Transform::identity());
    host.advance(0.2);
    EXPECT_DOUBLE_EQ(scaleOnScreen(), 1.0);
}

TEST_F(AnswerBarTest, AQuestionWrapsOverAtMostThreeLines) {
    show(false);
    // A three-line limit lets the long question wrap; the label keeps its bottom at 100 and grows
    // upwards.
    bar->setQuestionLines(3);
    bar->setQuestion(
        "Do you see any wavy, broken or blurred lines, or dark areas anywhere on the grid when you "
        "look at the dot in the middle with one eye?");
    reload({"Yes", "No"});
    auto label = bar->questionLabel();
    auto frame = inBar(*label);
    EXPECT_NEAR(frame.maxY(), 100, 1e-9);
    EXPECT_GE(frame.minY(), 0);
    // More than two lines and at most three, with one point allowed for rounding.
    EXPECT_GT(frame.height(), 2 * label->font().lineHeight());
    EXPECT_LE(frame.height(), 3 * label->font().lineHeight() + 1);

    // A cleared question reads back as nullopt, not as an empty string.
    bar->setQuestion(std::nullopt);
    EXPECT_EQ(bar->question(), std::nullopt);
}

TEST_F(AnswerBarTest, Snapshot) {
    show(true);
    reload({"C", "D", "E", "F"});
    // E coloured grass and D held down for 0.2 seconds, so the picture shows both a coloured card
    // and a pressed one.
    cards()[2]->cardView()->setBackgroundColor(Asset::grass().color());
    host.touchDown(ui::HeadlessHost::centerOf(*cards()[1]));
    host.advance(0.2);
    EXPECT_TRUE(testsupport::matchesReference(host, "scenes", "answer-bar-letters"));
}

TEST_F(AnswerBarTest, SnapshotOfAQuestion) {
    show(false);
    bar->setQuestionLines(3);
    bar->setQuestion("Are all the lines equally dark and sharp?");
    reload({"Yes", "No"});
    // A tomato No card below a question that has room for three lines.
    cards()[1]->cardView()->setBackgroundColor(Asset::tomato().color());
    EXPECT_TRUE(testsupport::matchesReference(host, "scenes", "answer-bar-question"));
}

}  // namespace
}  // namespace vistrel
