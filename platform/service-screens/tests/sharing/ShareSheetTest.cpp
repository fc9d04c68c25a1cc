/*
 * Tests the share sheet that the shared ShareService presents over a screen on a headless host.
 * The fixture shows a blue-backed screen and swaps the pasteboard slot for a recorder. Its share()
 * helper asks the service to present, advances one step and returns the presented controller as a
 * sheet. Every completion is stored as an Outcome, including whether a sheet was still presented
 * when it ran. This lets tests check that each sheet reports once, only after dismissal, and with
 * what activity.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/ScopedReplacement.h"
#include "service_screens/sharing/ShareService.h"
#include "service_screens/sharing/ShareSheetViewController.h"
#include "testsupport/RecordingPasteboard.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/hosts/HeadlessHost.h"
#include "ui/hosts/Pasteboard.h"

namespace services {
namespace {

struct Outcome {
    bool shared;
    std::optional<ActivityType> activity;
    // Read from the screen at the moment the completion runs. False means the report came after
    // the sheet was dismissed.
    bool sheetStillPresented;
};

class ShareSheet : public ::testing::Test {
protected:
    void SetUp() override {
        // Loads the view before setting its colour, so the colour lands on an existing view before
        // the screen is shown.
        screen->loadViewIfNeeded();
        screen->view()->setBackgroundColor(ui::Color::hex(0x4A90E2));
        host.show(screen);
    }

    // Without `from`, the sheet is anchored to the whole screen view's frame.
    std::shared_ptr<ShareSheetViewController> share(ShareContent content, std::optional<ui::Rect> from = {}) {
        ShareService::shared()->share(
            content, *screen, from.value_or(screen->view()->frame()),
            [this](bool shared, std::optional<ActivityType> activity) {
                // Records in call order, so outcomes[0] is always the first report the service
                // made.
                outcomes.push_back({shared, activity, screen->presentedViewController() != nullptr});
            });
        host.advance(1);
        // Gives null when nothing, or something other than a share sheet, is presented, which is
        // why tests assert on it before use.
        return std::dynamic_pointer_cast<ShareSheetViewController>(screen->presentedViewController());
    }

    static ui::Rect windowFrame(const ui::View& view) { return view.convert(view.bounds(), nullptr); }

    ui::HeadlessHost host;
    std::shared_ptr<ui::ViewController> screen = ui::make<ui::ViewController>();
    std::shared_ptr<testsupport::RecordingPasteboard> pasteboard =
        std::make_shared<testsupport::RecordingPasteboard>();
    std::vector<Outcome> outcomes;

private:
    // Declared after `pasteboard`, so the recorder exists before it is put in the slot. It is
    // restored when the fixture is destroyed.
    foundation::ScopedReplacement<std::shared_ptr<ui::Pasteboard>> pasteboard_{ui::Pasteboard::slot(),
                                                                               pasteboard};
};

const std::string link = "https://apps.apple.com/app/id1234567890?pt=123456789&ct=vistrel&mt=8";

TEST_F(ShareSheet, ShowsTheOneTextAtTheBottomOverTheStillVisibleScreen) {
    auto sheet = share({ShareItem::text(link), std::nullopt, std::nullopt});
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->modalPresentationStyle(), ui::ModalPresentationStyle::overFullScreen);
    // Unlike a full-screen page, the screen stays in the window beneath the sheet.
    EXPECT_EQ(screen->view()->window(), host.window().get()) << "the screen stays under the veil";
    EXPECT_EQ(sheet->textLabel()->text(), link);
    EXPECT_EQ(sheet->headingLabel()->text(), "Share");
    ASSERT_TRUE(sheet->copyButton());
    EXPECT_EQ(sheet->copyButton()->currentTitle(), "Copy");
    EXPECT_EQ(sheet->cancelButton()->currentTitle(), "Cancel");

    // The phone profile: 390 x 844, safe area down to 810.
    auto cancel = windowFrame(*sheet->cancelButton());
    // Worked: the cancel button is 8 in from each side (390 - 16 = 374 wide) and 8 above the 810
    // safe-area bottom. Its y is 810 - 8 - 57 = 745.
    EXPECT_EQ(cancel, (ui::Rect{8, 810 - 8 - 57, 374, 57}));
    auto card = windowFrame(*sheet->cardView());
    EXPECT_EQ(card.x(), 8);
    EXPECT_EQ(card.width(), 374);
    // The card stops 8 above the cancel button, so its bottom is 745 - 8 = 737.
    EXPECT_EQ(card.maxY(), cancel.minY() - 8);
    // The copy button is the card's bottom row, flush with its lower edge.
    EXPECT_EQ(windowFrame(*sheet->copyButton()).maxY(), card.maxY());
    auto text = windowFrame(*sheet->textLabel());
    EXPECT_GT(text.minY(), card.minY());
    // The text sits inside the card, below its top and above the copy button.
    EXPECT_LT(text.maxY(), windowFrame(*sheet->copyButton()).minY());
}

TEST_F(ShareSheet, CopyPutsTheTextOnThePasteboardAndReportsOnceTheSheetIsGone) {
    auto sheet = share({ShareItem::text(link), std::nullopt, std::nullopt});
    host.tap(*sheet->copyButton());
    host.tap(*sheet->cancelButton());
    host.advance(1);
    EXPECT_EQ(pasteboard->copied, std::vector<std::string>{link});
    // The cancel tap after Copy arrives while the sheet is already dismissing, and must not add a
    // second report.
    ASSERT_EQ(outcomes.size(), 1u) << "only the first tap counts";
    EXPECT_TRUE(outcomes[0].shared);
    EXPECT_EQ(outcomes[0].activity, ActivityType::copyToPasteboard());
    // The completion ran only once the sheet had left the screen.
    EXPECT_FALSE(outcomes[0].sheetStillPresented);
    EXPECT_EQ(screen->presentedViewController(), nullptr);
}

TEST_F(ShareSheet, CancelSharesNothing) {
    auto sheet = share({ShareItem::text(link), std::nullopt, std::nullopt});
    host.tap(*sheet->cancelButton());
    host.advance(1);
    EXPECT_TRUE(pasteboard->copied.empty());
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_FALSE(outcomes[0].shared);
    EXPECT_EQ(outcomes[0].activity, std::nullopt);
    EXPECT_EQ(screen->presentedViewController(), nullptr);
}

TEST_F(ShareSheet, EscapeAndATapOnTheVeilCancelButATapOnTheSheetDoesNot) {
    auto sheet = share({ShareItem::text(link), std::nullopt, std::nullopt});
    // Taps on the sheet's own labels must neither dismiss nor report.
    host.tap(*sheet->textLabel());
    host.tap(*sheet->headingLabel());
    host.advance(1);
    EXPECT_TRUE(outcomes.empty()) << "the sheet itself is no way out";
    EXPECT_EQ(screen->presentedViewController(), sheet);

    // Half of the 390 width, high above the bottom-anchored card, so it hits only the veil.
    const ui::Point veil{195, 100};
    host.tap(veil);
    host.keyDown(ui::KeyboardHIDUsage::keyboardEscape);
    host.advance(1);
    ASSERT_EQ(outcomes.size(), 1u) << "only the first way out counts";
    EXPECT_FALSE(outcomes[0].shared);
    EXPECT_EQ(outcomes[0].activity, std::nullopt);
    EXPECT_EQ(screen->presentedViewController(), nullptr);

    // The same two exits in the other order must also yield exactly one report.
    share({ShareItem::text(link), std::nullopt, std::nullopt});
    host.keyDown(ui::KeyboardHIDUsage::keyboardEscape);
    host.tap(veil);
    host.advance(1);
    ASSERT_EQ(outcomes.size(), 2u);
    EXPECT_FALSE(outcomes[1].shared);
    EXPECT_EQ(screen->presentedViewController(), nullptr);
    EXPECT_TRUE(pasteboard->copied.empty());
}

TEST_F(ShareSheet, StandsInsideASmallerSourceRectangle) {
    auto sheet = share({ShareItem::text("vistrel"), std::nullopt, std::nullopt}, ui::Rect{50, 100, 300, 400});
    // Worked with the 50,100,300,400 source: x = 50 + 8 = 58, width = 300 - 16 = 284, y = 500 - 8
    // - 57 = 435.
    EXPECT_EQ(windowFrame(*sheet->cancelButton()), (ui::Rect{58, 500 - 8 - 57, 284, 57}));
    EXPECT_EQ(windowFrame(*sheet->cardView()).width(), 284);
}

TEST_F(ShareSheet, TheSubjectHeadsTheSheetAndAnExcludedCopyIsNotOffered) {
    auto sheet =
        share({ShareItem::text("vistrel"), "Vistrel", std::vector{ActivityType::copyToPasteboard()}});
    EXPECT_EQ(sheet->headingLabel()->text(), "Vistrel");
    EXPECT_EQ(sheet->copyButton(), nullptr);
    // Called directly, copying still does nothing when copy is excluded.
    sheet->copyText();
    EXPECT_TRUE(pasteboard->copied.empty());
    host.tap(*sheet->cancelButton());
    host.advance(1);
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_FALSE(outcomes[0].shared);
}

}  // namespace
}  // namespace services
