/*
 * Tests the full-screen document page on a headless host. Each test presents the page through the
 * fixture's helper, then taps buttons, presses keys or advances the host, and checks layout, the
 * URL opener's record, the failure label and dismissal. The fixture puts a recording opener in the
 * application's opener slot for the whole test. Some tests swap in their own opener or assertion
 * handler with a scoped replacement, which puts the earlier one back when it leaves scope.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/ScopedReplacement.h"
#include "fundrel/Assertions.h"
#include "service_screens/documents/DocumentViewController.h"
#include "testsupport/MatchesReference.h"
#include "testsupport/RecordingURLOpener.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/hosts/Application.h"
#include "ui/hosts/HeadlessHost.h"

namespace services {
namespace {

class DocumentView : public ::testing::Test {
protected:
    // Shows the bare screen first, so every presented page sits on a screen that is already in the
    // host's window.
    void SetUp() override { host.show(screen); }
    // Builds the page, tints it and presents it animated, then advances the host one step so
    // checks read the page after it is on screen.
    std::shared_ptr<DocumentViewController> present(const std::string& url) {
        auto page = ui::make<DocumentViewController>(url);
        page->setPreferredControlTintColor(ui::Color::hex(0x2D3142));
        screen->present(page, true);
        host.advance(1);
        return page;
    }
    // Converts the bounds against no view, which the tests use as the frame in window coordinates,
    // so frames of different views compare directly.
    static ui::Rect windowFrame(const ui::View& view) { return view.convert(view.bounds(), nullptr); }

    ui::HeadlessHost host;
    std::shared_ptr<ui::ViewController> screen = ui::make<ui::ViewController>();
    // Takes web links only.
    std::shared_ptr<testsupport::RecordingURLOpener> opener =
        std::make_shared<testsupport::RecordingURLOpener>(
            [](const std::string& url) { return url.rfind("https://", 0) == 0; });

private:
    // Declared after `opener`, so that member is built before this replacement installs it.
    // Members are built in declaration order, whatever their access.
    foundation::ScopedReplacement<std::shared_ptr<ui::URLOpener>> opener_{
        ui::Application::shared().urlOpenerSlot(), opener};
};

TEST_F(DocumentView, FullScreenWithDoneAndTheAddressInATintedBar) {
    auto page = present("https://vistrel.example/pp/");
    EXPECT_EQ(page->modalPresentationStyle(), ui::ModalPresentationStyle::fullScreen);
    EXPECT_EQ(windowFrame(*page->view()), (ui::Rect{0, 0, 390, 844}));
    // With the window 844 high and the safe area starting at 47, the bar takes that top inset plus
    // its own height, e.g. 47 + barHeight.
    EXPECT_EQ(windowFrame(*page->barView()), (ui::Rect{0, 0, 390, 47 + DocumentViewController::barHeight}));
    EXPECT_EQ(page->addressLabel()->text(), "https://vistrel.example/pp/");
    EXPECT_EQ(page->doneButton()->currentTitle(), "Done");
    // Both buttons take the tint set in present(), not a default colour.
    EXPECT_EQ(page->doneButton()->currentTitleColor(), ui::Color::hex(0x2D3142));
    EXPECT_EQ(page->openButton()->currentTitleColor(), ui::Color::hex(0x2D3142));
    EXPECT_GE(windowFrame(*page->doneButton()).minY(), 47) << "inside the safe area";
}

TEST_F(DocumentView, OpensThePageInTheBrowserAndDoneDismisses) {
    auto page = present("https://vistrel.example/tos/");
    host.tap(*page->openButton());
    EXPECT_EQ(opener->opened, std::vector<std::string>{"https://vistrel.example/tos/"});
    // The open button hands the address to the opener but does not dismiss the page.
    EXPECT_EQ(screen->presentedViewController(), page) << "opening leaves the view in place";
    host.tap(*page->doneButton());
    host.advance(1);
    EXPECT_EQ(screen->presentedViewController(), nullptr);
    // After dismissal the screen is back in the host's window.
    EXPECT_EQ(screen->view()->window(), host.window().get());
}

// Takes every web link and answers later, as the desktop's opener does once it has finished.
class AnsweringLaterURLOpener final : public ui::URLOpener {
public:
    bool canOpen(const std::string&) const override { return true; }
    // Queues the completion instead of calling it, so the test decides when and how each open
    // attempt is answered.
    void open(const std::string&, std::function<void(bool)> completion) override {
        pending.push_back(std::move(completion));
    }
    // Resolves the oldest pending request first. At least one request must be pending.
    void answer(bool opened) {
        auto completion = std::move(pending.front());
        pending.erase(pending.begin());
        completion(opened);
    }
    std::vector<std::function<void(bool)>> pending;
};

TEST_F(DocumentView, WhenNoBrowserOpensTheViewSaysSoUnderTheButton) {
    auto later = std::make_shared<AnsweringLaterURLOpener>();
    // Overrides the fixture's recorder for this test only. It is destroyed at the end of the test,
    // which puts the recorder back.
    foundation::ScopedReplacement<std::shared_ptr<ui::URLOpener>> replaced(
        ui::Application::shared().urlOpenerSlot(), later);
    auto page = present("https://vistrel.example/pp/");
    const auto& failure = page->openFailureLabel();
    EXPECT_TRUE(failure->isHidden());
    host.tap(*page->openButton());
    ASSERT_EQ(later->pending.size(), 1u);
    // Running idle work alone must not show the failure, since the opener has not answered yet.
    host.runUntilIdle();
    EXPECT_TRUE(failure->isHidden()) << "not before the answer";
    later->answer(false);
    host.runUntilIdle();
    EXPECT_FALSE(failure->isHidden());
    EXPECT_EQ(failure->text(), "No web browser could be opened.");
    EXPECT_GE(windowFrame(*failure).minY(), windowFrame(*page->openButton()).maxY());
    EXPECT_GT(windowFrame(*failure).height(), 0);
    // Compares the host's rendering with a stored reference image under the given group and name.
    EXPECT_TRUE(testsupport::matchesReference(host, "service-screens", "document-view-no-browser"));

    host.tap(*page->openButton());
    later->answer(true);
    host.runUntilIdle();
    EXPECT_TRUE(failure->isHidden()) << "a later attempt that opens clears it";

    // With an empty slot, the failure shows right after the tap, with no answer to wait for.
    replaced.replace(nullptr);
    host.tap(*page->openButton());
    EXPECT_FALSE(failure->isHidden()) << "nothing to open with at all";

    // An answer for a page that has gone reaches nothing.
    replaced.replace(later);
    host.tap(*page->openButton());
    host.tap(*page->doneButton());
    host.advance(1);
    // If the queued completion held the page strongly, the page could not expire here. The check
    // below proves that only a weak hold remains.
    std::weak_ptr<DocumentViewController> gone = page;
    page.reset();
    EXPECT_TRUE(gone.expired());
    later->answer(false);
}

TEST_F(DocumentView, EscapeDismissesAsDoneDoes) {
    present("https://vistrel.example/tos/");
    // Escape goes through the same path as Done, including the one-step advance before the check.
    host.keyDown(ui::KeyboardHIDUsage::keyboardEscape);
    host.advance(1);
    EXPECT_EQ(screen->presentedViewController(), nullptr);
    EXPECT_EQ(screen->view()->window(), host.window().get());
}

TEST_F(DocumentView, AnAddressThatIsNoWebPageIsReportedAndNothingOpens) {
    std::vector<std::string> reports;
    std::shared_ptr<DocumentViewController> page;
    {
        // While in scope, assertion failures are collected as messages instead of taking the
        // default handling. The scope closes before the checks.
        foundation::ScopedReplacement handler(
            fundrel::assertionHandlerSlot(),
            [&](const fundrel::AssertionFailure& failure) { reports.push_back(failure.message); });
        // Presenting a non-web address is where exactly one report is expected.
        page = present("file:///etc/passwd");
    }
    EXPECT_EQ(reports.size(), 1u);
    EXPECT_FALSE(page->openButton()->isEnabled());
    // Calling openInBrowser directly bypasses the disabled button, and still nothing reaches the
    // opener.
    page->openInBrowser();
    EXPECT_TRUE(opener->opened.empty());
}

}  // namespace
}  // namespace services
