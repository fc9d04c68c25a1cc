/*
 * Tests redirect, which hands a URL to the application's opener when it is a web link, a scheme of
 * the current Target, or a queried scheme the desktop reports as handled. Most refusals also log a
 * warning. The fixture swaps the process-wide opener, Target, scheme lookup and log sink for
 * test-owned ones, so each test can read what was opened and what was warned. foregroundScene is
 * tested at the end.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "foundation/ScopedReplacement.h"
#include "fundrel_ui/ForegroundScene.h"
#include "fundrel_ui/Redirect.h"
#include "fundrel_ui/Target.h"
#include "testsupport/RecordingURLOpener.h"
#include "ui/Log.h"
#include "ui/controllers/ViewController.h"
#include "ui/hosts/Application.h"
#include "ui/hosts/HeadlessHost.h"
#include "ui/hosts/URLSchemeHandlers.h"

namespace fundrel_ui {
namespace {

class Redirect : public ::testing::Test {
protected:
    // The application asks the desktop about its own scheme, which its desktop entry handles.
    void SetUp() override { ui::Application::shared().setQueriedURLSchemes({"vistrel"}); }
    // Application::shared() is process-wide, so reset runs after every test to keep queried
    // schemes from one test out of the next.
    void TearDown() override { ui::Application::shared().reset(); }
    // opener, handled and warnings are declared before the private replacements. They are
    // therefore built before those replacements, whose lambdas capture this to reach them, and
    // destroyed after them.
    std::shared_ptr<testsupport::RecordingURLOpener> opener =
        std::make_shared<testsupport::RecordingURLOpener>();
    std::set<std::string> handled{"vistrel"};
    std::vector<std::string> warnings;

private:
    foundation::ScopedReplacement<std::shared_ptr<ui::URLOpener>> opener_{
        ui::Application::shared().urlOpenerSlot(), opener};
    foundation::ScopedReplacement<std::optional<Target>> target_{
        Target::slot(), Target{"Vistrel", "app.vistrel", {"Vistrel"}}};
    foundation::ScopedReplacement<ui::URLSchemeHandlers::Lookup> lookup_{
        ui::URLSchemeHandlers::lookupSlot(),
        [this](const std::string& scheme) { return handled.count(scheme) > 0; }};
    foundation::ScopedReplacement<ui::LogSink> sink_{
        ui::logSinkSlot(), [this](std::string_view m) { warnings.emplace_back(m); }};
};

TEST_F(Redirect, WebLinksAndTheTargetsOwnSchemesReachTheOpener) {
    // Scheme matching ignores case for both web links and the target's scheme.
    for (const char* url :
         {"https://example.com/pp/", "HTTP://example.com", "vistrel://", "VISTREL://home"}) {
        EXPECT_TRUE(redirect(url)) << url;
    }
    EXPECT_EQ(opener->opened.size(), 4u);
    EXPECT_TRUE(warnings.empty());
}

TEST_F(Redirect, OtherSchemesAndDirtyURLsAreRefused) {
    // These are refused for a disallowed scheme, for a missing or malformed scheme, for a space or
    // newline inside, or for being empty. Each of the ten logs exactly one warning.
    for (const char* url :
         {"file:///etc/passwd", "javascript:alert(1)", "instagram://user?username=x", "ftp://example.com",
          "no-scheme", "://x", "1http://x", "https://exa mple.com", "https://example.com/\n", ""}) {
        EXPECT_FALSE(redirect(url)) << url;
    }
    EXPECT_TRUE(opener->opened.empty());
    EXPECT_EQ(warnings.size(), 10u);
}

TEST_F(Redirect, URLsLongerThanAnOpenerCanLaunchAreRefused) {
    const std::string start = "https://example.com/?q=";
    // longest is exactly maxRedirectURLLength bytes, the longest URL still opened; a single byte
    // more is refused.
    const std::string longest = start + std::string(maxRedirectURLLength - start.size(), 'a');
    EXPECT_TRUE(redirect(longest));
    EXPECT_FALSE(redirect(longest + "a"));
    EXPECT_FALSE(redirect(start + std::string(1 << 20, 'a')));
    EXPECT_EQ(opener->opened, std::vector<std::string>{longest});
    // Only the two over-long URLs warn, and the first warning names the limit.
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[0].find("longer than 131071 bytes"), std::string::npos) << warnings[0];
}

TEST_F(Redirect, NothingIsOpenedWhenTheOpenerCannot) {
    opener->accepts = [](const std::string&) { return false; };
    EXPECT_FALSE(redirect("https://example.com"));
    EXPECT_TRUE(opener->opened.empty());
}

TEST_F(Redirect, ADeclaredSchemeIsHandedOverOnlyWhenTheDesktopHandlesIt) {
    ui::Application::shared().setQueriedURLSchemes({"vistrel", "instagram"});
    // Queried but not reported as handled by the desktop, so it is refused. The last check of this
    // test shows such a refusal logs no warning.
    EXPECT_FALSE(redirect("instagram://user?username=vistrel"));
    EXPECT_TRUE(opener->opened.empty());
    handled.insert("instagram");
    EXPECT_TRUE(redirect("instagram://user?username=vistrel"));
    EXPECT_EQ(opener->opened, std::vector<std::string>{"instagram://user?username=vistrel"});
    EXPECT_TRUE(warnings.empty());
}

TEST(ForegroundScene, TheKeyWindowWhileActive) {
    ui::HeadlessHost host;
    host.show(ui::make<ui::ViewController>());
    auto& application = ui::Application::shared();
    EXPECT_EQ(foregroundScene(), nullptr) << "not active yet";
    application.becomeActive();
    EXPECT_EQ(foregroundScene(), host.window());
    application.enterBackground();
    EXPECT_EQ(foregroundScene(), nullptr);
}

}  // namespace
}  // namespace fundrel_ui
