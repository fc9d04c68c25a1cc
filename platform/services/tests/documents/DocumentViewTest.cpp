/*
 * Checks the document view controller on a headless host. The page is presented full screen, with
 * a bar tinted in the chosen colour that holds the address, a Done button and an open button.
 * Opening goes through the application's URL opener, which the fixture replaces with a recording
 * one. An address that is not a web page raises an assertion report and leaves the open button
 * disabled.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/ScopedReplacement.h"
#include "fundrel/Assertions.h"
#include "services/documents/DocumentViewController.h"
#include "testsupport/RecordingURLOpener.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/hosts/HeadlessHost.h"
#include "ui/views/Application.h"

namespace services {
namespace {

class DocumentView : public ::testing::Test {
protected:
    // The screen is put in the host's window before each test, so it can present pages.
    void SetUp() override { host.show(screen); }
    std::shared_ptr<DocumentViewController> present(const std::string& url) {
        auto page = std::make_shared<DocumentViewController>(url);
        page->setPreferredControlTintColor(ui::Color::hex(0x2D3142));
        screen->present(page, true);
        // Moves the host on by 1 so the animated presentation is over before the test checks it.
        host.advance(1);
        return page;
    }
    // The view's bounds converted with a null target, used as its frame in the window.
    static ui::Rect windowFrame(const ui::View& view) { return view.convert(view.bounds(), nullptr); }

    ui::HeadlessHost host;
    std::shared_ptr<ui::ViewController> screen = std::make_shared<ui::ViewController>();
    // Takes web links only.
    std::shared_ptr<testsupport::RecordingURLOpener> opener = std::make_shared<testsupport::RecordingURLOpener>(
        [](const std::string& url) { return url.rfind("https://", 0) == 0; });

private:
    // Swaps the recording opener into the application's slot for the fixture's lifetime and puts
    // the previous opener back afterwards.
    foundation::ScopedReplacement<std::shared_ptr<ui::URLOpener>> opener_{
        ui::Application::shared().urlOpenerSlot(), opener};
};

TEST_F(DocumentView, FullScreenWithDoneAndTheAddressInATintedBar) {
    auto page = present("https://vistrel.example/pp/");
    EXPECT_EQ(page->modalPresentationStyle(), ui::ModalPresentationStyle::fullScreen);
    EXPECT_EQ(windowFrame(*page->view()), (ui::Rect{0, 0, 390, 844}));
    // In a 390 by 844 window the bar spans the 47-point top inset plus its own height, which keeps
    // Done inside the safe area.
    EXPECT_EQ(windowFrame(*page->barView()), (ui::Rect{0, 0, 390, 47 + DocumentViewController::barHeight}));
    EXPECT_EQ(page->addressLabel()->text(), "https://vistrel.example/pp/");
    EXPECT_EQ(page->doneButton()->currentTitle(), "Done");
    EXPECT_EQ(page->doneButton()->currentTitleColor(), ui::Color::hex(0x2D3142));
    EXPECT_EQ(page->openButton()->currentTitleColor(), ui::Color::hex(0x2D3142));
    EXPECT_GE(windowFrame(*page->doneButton()).minY(), 47) << "inside the safe area";
}

TEST_F(DocumentView, OpensThePageInTheBrowserAndDoneDismisses) {
    auto page = present("https://vistrel.example/tos/");
    host.tap(*page->openButton());
    EXPECT_EQ(opener->opened, std::vector<std::string>{"https://vistrel.example/tos/"});
    // Opening in the browser does not dismiss the page.
    EXPECT_EQ(screen->presentedViewController(), page) << "opening leaves the view in place";
    host.tap(*page->doneButton());
    host.advance(1);
    EXPECT_EQ(screen->presentedViewController(), nullptr);
    // After dismissal, the screen's view is back in the host's window.
    EXPECT_EQ(screen->view()->window(), host.window().get());
}

TEST_F(DocumentView, AnAddressThatIsNoWebPageIsReportedAndNothingOpens) {
    std::vector<std::string> reports;
    std::shared_ptr<DocumentViewController> page;
    {
        // Assertion failures are collected instead of handled as usual, but only while the page is
        // presented.
        foundation::ScopedReplacement handler(
            fundrel::assertionHandlerSlot(),
            [&](const fundrel::AssertionFailure& failure) { reports.push_back(failure.message); });
        page = present("file:///etc/passwd");
    }
    EXPECT_EQ(reports.size(), 1u);
    EXPECT_FALSE(page->openButton()->isEnabled());
    // Called directly, bypassing the disabled button, this still opens nothing.
    page->openInBrowser();
    EXPECT_TRUE(opener->opened.empty());
}

}  // namespace
}  // namespace services
