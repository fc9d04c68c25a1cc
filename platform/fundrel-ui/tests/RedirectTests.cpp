#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "fundrel_ui/ForegroundScene.h"
#include "fundrel_ui/Redirect.h"
#include "fundrel_ui/Target.h"
#include "ui/Log.h"
#include "ui/controllers/ViewController.h"
#include "ui/hosts/HeadlessHost.h"
#include "ui/hosts/URLSchemeHandlers.h"
#include "ui/views/Application.h"

namespace fundrel_ui {
namespace {

// Records what it is asked to open; claims it can open everything.
class RecordingOpener : public ui::URLOpener {
public:
    bool canOpen(const std::string&) const override { return answer; }
    void open(const std::string& url, std::function<void(bool)> completion) override {
        opened.push_back(url);
        if (completion) completion(true);
    }
    bool answer = true;
    std::vector<std::string> opened;
};

class Redirect : public ::testing::Test {
protected:
    void SetUp() override {
        previousTarget = Target::current();
        Target::setCurrent({"Vistrel", "app.vistrel", {"Vistrel"}});
        ui::Application::shared().setURLOpener(opener);
        // The application asks the desktop about its own scheme, which its desktop entry handles.
        ui::Application::shared().setQueriedURLSchemes({"vistrel"});
        previousLookup = ui::URLSchemeHandlers::setLookup(
            [this](const std::string& scheme) { return handled.count(scheme) > 0; });
        previousSink = ui::setLogSink([this](std::string_view m) { warnings.emplace_back(m); });
    }
    void TearDown() override {
        ui::setLogSink(previousSink);
        ui::URLSchemeHandlers::setLookup(previousLookup);
        ui::Application::shared().reset();
        Target::setCurrent(previousTarget);
    }
    std::shared_ptr<RecordingOpener> opener = std::make_shared<RecordingOpener>();
    std::set<std::string> handled{"vistrel"};
    std::vector<std::string> warnings;
    ui::LogSink previousSink;
    ui::URLSchemeHandlers::Lookup previousLookup;
    Target previousTarget;
};

TEST_F(Redirect, WebLinksAndTheTargetsOwnSchemesReachTheOpener) {
    for (const char* url :
         {"https://example.com/pp/", "HTTP://example.com", "vistrel://", "VISTREL://home"}) {
        EXPECT_TRUE(redirect(url)) << url;
    }
    EXPECT_EQ(opener->opened.size(), 4u);
    EXPECT_TRUE(warnings.empty());
}

TEST_F(Redirect, OtherSchemesAndDirtyURLsAreRefused) {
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
    const std::string longest = start + std::string(maxRedirectURLLength - start.size(), 'a');
    EXPECT_TRUE(redirect(longest));
    EXPECT_FALSE(redirect(longest + "a"));
    EXPECT_FALSE(redirect(start + std::string(1 << 20, 'a')));
    EXPECT_EQ(opener->opened, std::vector<std::string>{longest});
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[0].find("longer than 131071 bytes"), std::string::npos) << warnings[0];
}

TEST_F(Redirect, NothingIsOpenedWhenTheOpenerCannot) {
    opener->answer = false;
    EXPECT_FALSE(redirect("https://example.com"));
    EXPECT_TRUE(opener->opened.empty());
}

TEST_F(Redirect, ADeclaredSchemeIsHandedOverOnlyWhenTheDesktopHandlesIt) {
    ui::Application::shared().setQueriedURLSchemes({"vistrel", "instagram"});
    EXPECT_FALSE(redirect("instagram://user?username=vistrel"));
    EXPECT_TRUE(opener->opened.empty());
    handled.insert("instagram");
    EXPECT_TRUE(redirect("instagram://user?username=vistrel"));
    EXPECT_EQ(opener->opened, std::vector<std::string>{"instagram://user?username=vistrel"});
    EXPECT_TRUE(warnings.empty());
}

TEST(ForegroundScene, TheKeyWindowWhileActive) {
    ui::HeadlessHost host;
    host.show(std::make_shared<ui::ViewController>());
    auto& application = ui::Application::shared();
    EXPECT_EQ(foregroundScene(), nullptr) << "not active yet";
    application.becomeActive();
    EXPECT_EQ(foregroundScene(), host.window());
    application.enterBackground();
    EXPECT_EQ(foregroundScene(), nullptr);
}

}  // namespace
}  // namespace fundrel_ui
