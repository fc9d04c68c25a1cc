/*
 * Tests how Application decides whether a URL can be opened, plus the opener and scheme-parsing
 * helpers behind it. A non-web scheme must first be declared through setQueriedURLSchemes, which
 * stores it lower-cased, and only then is the desktop's handler lookup asked. http and https links
 * skip both the declaration and the lookup, and the installed URLOpener answers for them.
 * FakeHandlers puts a recording lookup into URLSchemeHandlers' slot while it exists. The fixture
 * likewise swaps in a RecordingURLOpener and a log sink that gathers warnings.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "foundation/ScopedReplacement.h"
#include "hosts/DesktopURLOpener.h"
#include "testsupport/RecordingURLOpener.h"
#include "ui/Log.h"
#include "ui/hosts/Application.h"
#include "ui/hosts/URLScheme.h"
#include "ui/hosts/URLSchemeHandlers.h"

namespace ui {
namespace {

// Handlers installed for the test's schemes only; the desktop's own are never asked.
class FakeHandlers {
public:
    // Each scheme is recorded in asked before the answer, so tests can check how often the lookup
    // ran and with what. The set is matched exactly, so it must hold lower-case names.
    explicit FakeHandlers(std::set<std::string> schemes)
        : lookup_(URLSchemeHandlers::lookupSlot(),
                  [schemes = std::move(schemes), this](const std::string& scheme) {
                      asked.push_back(scheme);
                      return schemes.count(scheme) > 0;
                  }) {}

    std::vector<std::string> asked;

private:
    foundation::ScopedReplacement<URLSchemeHandlers::Lookup> lookup_;
};

class CanOpenURL : public ::testing::Test {
protected:
    // Application is a shared instance, so it is reset after each test.
    void TearDown() override { application.reset(); }
    Application& application = Application::shared();
    std::shared_ptr<testsupport::RecordingURLOpener> opener =
        std::make_shared<testsupport::RecordingURLOpener>();
    std::vector<std::string> warnings;

private:
    // Members initialise in declaration order, so opener_ and sink_ are declared after
    // application, opener and warnings, whose values their initialisers read.
    foundation::ScopedReplacement<std::shared_ptr<URLOpener>> opener_{application.urlOpenerSlot(), opener};
    foundation::ScopedReplacement<LogSink> sink_{logSinkSlot(),
                                                 [this](std::string_view m) { warnings.emplace_back(m); }};
};

TEST_F(CanOpenURL, ADeclaredSchemeOnlyWithAHandlerOnTheDesktop) {
    // The mixed-case declaration reads back lower-cased. The upper-case URL further down is
    // therefore still accepted, and the lookup is asked with "instagram" both times.
    application.setQueriedURLSchemes({"Instagram"});
    EXPECT_EQ(application.queriedURLSchemes(), std::vector<std::string>{"instagram"});
    {
        FakeHandlers installed({"instagram"});
        EXPECT_TRUE(application.canOpenURL("instagram://user?username=vistrel"));
        EXPECT_TRUE(application.canOpenURL("INSTAGRAM://user"));
        EXPECT_EQ(installed.asked, (std::vector<std::string>{"instagram", "instagram"}));
    }
    // A declared scheme with no handler gives false without any warning, unlike the undeclared
    // case in the next test.
    FakeHandlers none({});
    EXPECT_FALSE(application.canOpenURL("instagram://user?username=vistrel"));
    EXPECT_TRUE(warnings.empty()) << "a declared scheme without a handler is a plain no";
}

TEST_F(CanOpenURL, AnUndeclaredSchemeIsNoEvenWithAHandler) {
    FakeHandlers installed({"instagram", "mailto"});
    // Undeclared schemes are refused before any lookup, and each refusal logs one warning naming
    // the scheme in quotes: two calls, two warnings.
    EXPECT_FALSE(application.canOpenURL("instagram://user"));
    EXPECT_FALSE(application.canOpenURL("mailto:a@b.c"));
    EXPECT_TRUE(installed.asked.empty()) << "the desktop is not even asked";
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[0].find("\"instagram\""), std::string::npos) << warnings[0];
}

TEST_F(CanOpenURL, WebLinksNeedNoDeclarationAndTheOpenerDecides) {
    FakeHandlers none({});
    EXPECT_TRUE(application.canOpenURL("https://vistrel.example/pp/"));
    EXPECT_TRUE(application.canOpenURL("HTTP://vistrel.example"));
    EXPECT_FALSE(application.canOpenURL("no scheme at all"));
    // With the opener slot cleared, even a web link is refused. This shows that for web links the
    // opener alone decides, and the handler lookup stays unasked throughout.
    application.urlOpenerSlot().replace(nullptr);
    EXPECT_FALSE(application.canOpenURL("https://vistrel.example/pp/"));
    EXPECT_TRUE(none.asked.empty());
}

TEST(DesktopURLOpener, TakesWebLinksAndCleanURLsOfHandledSchemes) {
    FakeHandlers installed({"instagram"});
    DesktopURLOpener opener;
    struct Case {
        const char* url;
        bool opens;
    };
    // A handled scheme is refused once the URL holds a space or newline. A scheme with no handler,
    // a missing host, a file URL and the empty string are refused as well.
    for (auto c : {Case{"https://vistrel.example/tos/", true}, Case{"instagram://user?username=a", true},
                   Case{"instagram://user?username=a b", false}, Case{"instagram://user\n", false},
                   Case{"tg://resolve", false}, Case{"http:no-slashes", false}, Case{"https://", false},
                   Case{"file:///etc/passwd", false}, Case{"", false}}) {
        EXPECT_EQ(opener.canOpen(c.url), c.opens) << c.url;
    }
    std::vector<std::string> warnings;
    foundation::ScopedReplacement<LogSink> sink(logSinkSlot(),
                                                [&](std::string_view m) { warnings.emplace_back(m); });
    bool opened = true;
    // The URL carries a newline and a terminal escape sequence. open reports false through its
    // callback and logs one warning that leaves the URL out.
    opener.open("instagram://user\n\x1b[2J", [&](bool ok) { opened = ok; });
    EXPECT_FALSE(opened);
    ASSERT_EQ(warnings.size(), 1u) << "a refusal is told once";
    EXPECT_EQ(warnings[0].find("instagram"), std::string::npos) << "without the unfit URL: " << warnings[0];
}

TEST(URLScheme, WebURLsHaveAHostAndNoSpaces) {
    struct Case {
        const char* url;
        bool web;
    };
    // Text that merely contains a web URL after a leading option is not itself one, and neither is
    // a scheme-relative or host-less https.
    for (auto c : {Case{"https://www.instagram.com/vistrel", true}, Case{"HTTP://example.org/a?b=c", true},
                   Case{"https://", false}, Case{"https:///path", false}, Case{"file:///etc/passwd", false},
                   Case{"javascript:alert(1)", false}, Case{"itms-apps://itunes.apple.com", false},
                   Case{"https://a.org/x y", false}, Case{"https://a.org/\n", false}, Case{"", false},
                   Case{"--help https://a.org", false}}) {
        EXPECT_EQ(isWebURL(c.url), c.web) << c.url;
    }
}

TEST(URLScheme, LowerCasedWhenValid) {
    // A valid scheme is returned lower-cased and may contain plus, minus and dot after its first
    // character. A leading plus, an empty scheme or a space gives nullopt.
    EXPECT_EQ(urlScheme("HTTPS://x"), "https");
    EXPECT_EQ(urlScheme("a+b-c.d:x"), "a+b-c.d");
    EXPECT_EQ(urlScheme("mailto:x"), "mailto");
    EXPECT_EQ(urlScheme("+a:x"), std::nullopt);
    EXPECT_EQ(urlScheme(":x"), std::nullopt);
    EXPECT_EQ(urlScheme("a b:x"), std::nullopt);
}

}  // namespace
}  // namespace ui
