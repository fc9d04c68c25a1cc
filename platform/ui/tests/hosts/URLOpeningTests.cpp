#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "ui/Log.h"
#include "ui/hosts/DesktopURLOpener.h"
#include "ui/hosts/URLScheme.h"
#include "ui/hosts/URLSchemeHandlers.h"
#include "ui/views/Application.h"

namespace ui {
namespace {

// Handlers installed for the test's schemes only; the desktop's own are never asked.
class FakeHandlers {
public:
    explicit FakeHandlers(std::set<std::string> schemes) {
        previous_ = URLSchemeHandlers::setLookup([schemes, this](const std::string& scheme) {
            asked.push_back(scheme);
            return schemes.count(scheme) > 0;
        });
    }
    ~FakeHandlers() { URLSchemeHandlers::setLookup(previous_); }
    FakeHandlers(const FakeHandlers&) = delete;
    FakeHandlers& operator=(const FakeHandlers&) = delete;

    std::vector<std::string> asked;

private:
    URLSchemeHandlers::Lookup previous_;
};

// Takes every URL it is given.
struct AcceptingOpener : URLOpener {
    bool canOpen(const std::string&) const override { return true; }
    void open(const std::string& url, std::function<void(bool)> completion) override {
        opened.push_back(url);
        if (completion) completion(true);
    }
    std::vector<std::string> opened;
};

class CanOpenURL : public ::testing::Test {
protected:
    void SetUp() override {
        application.setURLOpener(opener);
        previousSink = setLogSink([this](std::string_view m) { warnings.emplace_back(m); });
    }
    void TearDown() override {
        setLogSink(previousSink);
        application.reset();
    }
    Application& application = Application::shared();
    std::shared_ptr<AcceptingOpener> opener = std::make_shared<AcceptingOpener>();
    std::vector<std::string> warnings;
    LogSink previousSink;
};

TEST_F(CanOpenURL, ADeclaredSchemeOnlyWithAHandlerOnTheDesktop) {
    application.setQueriedURLSchemes({"Instagram"});
    EXPECT_EQ(application.queriedURLSchemes(), std::vector<std::string>{"instagram"});
    {
        FakeHandlers installed({"instagram"});
        EXPECT_TRUE(application.canOpenURL("instagram://user?username=vistrel"));
        EXPECT_TRUE(application.canOpenURL("INSTAGRAM://user"));
        EXPECT_EQ(installed.asked, (std::vector<std::string>{"instagram", "instagram"}));
    }
    FakeHandlers none({});
    EXPECT_FALSE(application.canOpenURL("instagram://user?username=vistrel"));
    EXPECT_TRUE(warnings.empty()) << "a declared scheme without a handler is a plain no";
}

TEST_F(CanOpenURL, AnUndeclaredSchemeIsNoEvenWithAHandler) {
    FakeHandlers installed({"instagram", "mailto"});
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
    application.setURLOpener(nullptr);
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
    for (auto c : {Case{"https://vistrel.example/tos/", true}, Case{"instagram://user?username=a", true},
                   Case{"instagram://user?username=a b", false}, Case{"instagram://user\n", false},
                   Case{"tg://resolve", false}, Case{"http:no-slashes", false}, Case{"https://", false},
                   Case{"file:///etc/passwd", false}, Case{"", false}}) {
        EXPECT_EQ(opener.canOpen(c.url), c.opens) << c.url;
    }
    bool opened = true;
    opener.open("file:///etc/passwd", [&](bool ok) { opened = ok; });
    EXPECT_FALSE(opened);
}

TEST(URLScheme, LowerCasedWhenValid) {
    EXPECT_EQ(urlScheme("HTTPS://x"), "https");
    EXPECT_EQ(urlScheme("a+b-c.d:x"), "a+b-c.d");
    EXPECT_EQ(urlScheme("mailto:x"), "mailto");
    EXPECT_EQ(urlScheme("+a:x"), std::nullopt);
    EXPECT_EQ(urlScheme(":x"), std::nullopt);
    EXPECT_EQ(urlScheme("a b:x"), std::nullopt);
}

}  // namespace
}  // namespace ui
