/*
 * Checks the Application singleton's launch and activation sequence, its delegate callbacks and
 * its URL handling under a HeadlessHost. RecordingDelegate writes each callback into a log owned
 * by the test, and the log is compared with the expected order, including where the
 * didBecomeActive notification falls. The second test installs a recording URL opener in the
 * application's replaceable slot for the length of its scope and checks canOpenURL and open
 * against it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/ApplicationNotifications.h"
#include "foundation/NotificationCenter.h"
#include "foundation/ScopedReplacement.h"
#include "testsupport/RecordingURLOpener.h"
#include "ui/controllers/ViewController.h"
#include "ui/hosts/Application.h"
#include "ui/hosts/HeadlessHost.h"

namespace ui {
namespace {

// Holds a pointer to the test's log, which must outlive the delegate; at launch it builds and
// shows its own key window, which the host then reports.
struct RecordingDelegate : ApplicationDelegate {
    std::vector<std::string>* log;
    explicit RecordingDelegate(std::vector<std::string>* l) : log(l) {}
    bool didFinishLaunching(Application&, const LaunchOptions&) override {
        log->push_back("launch");
        window = std::make_shared<Window>();
        window->setRootViewController(ui::make<ViewController>());
        window->makeKeyAndVisible();
        return true;
    }
    void didBecomeActive(Application& app) override {
        log->push_back("active");
        // Clearing the badge here is why the badge of 3 set before launch reads 0 afterwards.
        app.setApplicationIconBadgeNumber(0);
    }
    bool openURL(Application&, const std::string& url, const OpenURLOptions&) override {
        log->push_back("open " + url);
        return true;
    }
    std::shared_ptr<Window> window;
};

TEST(Application, LaunchThenBecomeActiveBeforeTheNotification) {
    HeadlessHost host;
    std::vector<std::string> log;
    auto observation = foundation::NotificationCenter::defaultCenter()
                           .publisher(foundation::applicationDidBecomeActiveNotification)
                           .sink([&](const foundation::Notification&) { log.push_back("notification"); });
    Application::shared().setApplicationIconBadgeNumber(3);
    auto delegate = std::make_shared<RecordingDelegate>(&log);
    host.launch(delegate);
    EXPECT_EQ(log, (std::vector<std::string>{"launch", "active", "notification"}));
    EXPECT_EQ(Application::shared().state(), ApplicationState::active);
    EXPECT_EQ(Application::shared().applicationIconBadgeNumber(), 0);
    EXPECT_EQ(host.window(), delegate->window);
    EXPECT_EQ(Application::shared().keyWindow(), delegate->window);

    Application::shared().becomeActive();  // already active: nothing new
    EXPECT_EQ(log.size(), 3u);
    // Resigning and then becoming active again adds both the delegate's entry and the
    // notification, taking the log from 3 entries to 5.
    Application::shared().resignActive();
    Application::shared().becomeActive();
    EXPECT_EQ(log.size(), 5u);
    EXPECT_TRUE(Application::shared().handleOpenURL("vistrel://test"));
    EXPECT_EQ(log.back(), "open vistrel://test");
}

TEST(Application, OpensURLsThroughTheReplaceableOpener) {
    HeadlessHost host;
    // The opener accepts only URLs that begin with "https:", since rfind at position 0 can match
    // only a prefix.
    auto opener = std::make_shared<testsupport::RecordingURLOpener>(
        [](const std::string& url) { return url.rfind("https:", 0) == 0; });
    foundation::ScopedReplacement replacement(Application::shared().urlOpenerSlot(), opener);
    EXPECT_TRUE(Application::shared().canOpenURL("https://example.org"));
    EXPECT_FALSE(Application::shared().canOpenURL("mailto:a@b.c"));
    std::optional<bool> result;
    Application::shared().open("https://example.org", [&](bool ok) { result = ok; });
    EXPECT_EQ(result, true);
    EXPECT_EQ(opener->opened, (std::vector<std::string>{"https://example.org"}));
    // With no opener in the slot, open reports failure.
    replacement.replace(nullptr);
    Application::shared().open("https://example.org", [&](bool ok) { result = ok; });
    EXPECT_EQ(result, false);
}

}  // namespace
}  // namespace ui
