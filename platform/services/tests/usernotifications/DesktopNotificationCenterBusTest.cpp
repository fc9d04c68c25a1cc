/*
 * Runs DesktopNotificationCenter against a private session bus started by GLib's GTestDBus, with a
 * FakeNotificationServer on it that records each call it receives. A request due in 30 seconds
 * leads to GetCapabilities and then Notify once the manual clock reaches it. An ActionInvoked
 * signal from the server reaches the delegate's didReceive, and removing delivered notifications
 * sends CloseNotification with the same id. The test is skipped when dbus-daemon is not on the
 * path.
 */
#include <gtest/gtest.h>

#include <condition_variable>
#include <future>
#include <mutex>

#include "FakeNotificationServer.h"
#include "foundation/ManualClock.h"
#include "foundation/ScopedReplacement.h"
#include "services/usernotifications/DesktopNotificationCenter.h"

namespace services {
namespace {

// Shows what it is asked to, and records the user's answers, which arrive on the centre's thread.
class ShowingDelegate final : public UserNotificationCenterDelegate {
public:
    // Answers banner for every notification, so the centre goes on to show it.
    void willPresent(const Notification&,
                     std::function<void(NotificationPresentationOptions)> completion) override {
        completion(NotificationPresentationOptions::banner);
    }
    // Runs on the centre's thread while the test waits on its own thread, so the mutex guards
    // responses_. notify_all wakes waitForResponses.
    void didReceive(const NotificationResponse& response, std::function<void()> completionHandler) override {
        std::lock_guard lock(mutex_);
        responses_.push_back(response);
        changed_.notify_all();
        completionHandler();
    }
    void openSettings(const std::optional<Notification>&) override {}

    std::vector<NotificationResponse> waitForResponses(std::size_t count) {
        std::unique_lock lock(mutex_);
        // Waits at most 30 seconds and then returns whatever has arrived, so a missing answer
        // fails the size assertion instead of hanging the test.
        changed_.wait_for(lock, std::chrono::seconds(30), [&] { return responses_.size() >= count; });
        return responses_;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<NotificationResponse> responses_;
};

// A private session bus from dbus-daemon, with a fake notification server on it.
class DesktopNotificationCenterOnABus : public testing::Test {
protected:
    void SetUp() override {
        gchar* daemon = g_find_program_in_path("dbus-daemon");
        // GTEST_SKIP only returns from SetUp. TearDown still runs with bus_ still null, which is
        // why it checks bus_.
        if (!daemon) GTEST_SKIP() << "dbus-daemon is not installed";
        g_free(daemon);
        bus_ = g_test_dbus_new(G_TEST_DBUS_NONE);
        g_test_dbus_up(bus_);
        // The bus address is handed to both the fake server and the centre so they meet on this
        // private bus.
        address_ = g_test_dbus_get_bus_address(bus_);
        server_ = std::make_unique<FakeNotificationServer>(address_);
        ASSERT_TRUE(server_->running());
    }
    void TearDown() override {
        // The server is destroyed first, while the bus it is connected to is still running.
        server_.reset();
        if (bus_) {
            g_test_dbus_down(bus_);
            g_object_unref(bus_);
        }
    }

    GTestDBus* bus_ = nullptr;
    std::string address_;
    std::unique_ptr<FakeNotificationServer> server_;
    std::shared_ptr<foundation::ManualClock> clock_ = std::make_shared<foundation::ManualClock>();
    std::shared_ptr<foundation::MainQueue> queue_ = std::make_shared<foundation::MainQueue>(clock_);
    // Declared after queue_, so it is initialised with the queue already built. It installs that
    // queue as the main queue for the fixture's lifetime.
    foundation::ScopedReplacement<std::shared_ptr<foundation::MainQueue>> mainQueue_{
        foundation::MainQueue::slot(), queue_};
};

TEST_F(DesktopNotificationCenterOnABus, ShowsDueNotificationsAndPassesOnTheUsersAnswers) {
    auto center =
        DesktopNotificationCenter::make(DesktopNotificationCenter::Options{address_, "Vistrel", 5.0});
    auto delegate = std::make_shared<ShowingDelegate>();
    center->setDelegate(delegate);

    std::promise<NotificationSettings> settings;
    center->getNotificationSettings([&](NotificationSettings s) { settings.set_value(s); });
    // With a reachable server, the settings report authorized.
    EXPECT_EQ(settings.get_future().get().authorizationStatus, NotificationAuthorizationStatus::authorized);
    std::promise<bool> granted;
    center->requestAuthorization(NotificationAuthorizationOptions::alert,
                                 [&](bool g, std::optional<NotificationError>) { granted.set_value(g); });
    EXPECT_TRUE(granted.get_future().get());

    center->add(NotificationRequest{"check",
                                    {"Eyes <today>", "", "Cover one eye & look", std::nullopt},
                                    NotificationTrigger{30, false}},
                nullptr);
    // Moves the clock to the trigger's 30 seconds, at which point the request falls due.
    queue_->advance(*clock_, 30);
    auto calls = server_->waitForCalls(2);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].method, "GetCapabilities");
    const auto notify = calls[1];
    EXPECT_EQ(notify.method, "Notify");
    EXPECT_EQ(notify.applicationName, "Vistrel");
    EXPECT_EQ(notify.summary, "Eyes <today>");
    // The summary "Eyes <today>" is passed as given, while the body's ampersand is escaped.
    EXPECT_EQ(notify.body, "Cover one eye &amp; look") << "the body is text, never markup";
    // The actions list pairs the key "default" with the label "Open".
    EXPECT_EQ(notify.actions, (std::vector<std::string>{"default", "Open"}));

    server_->emitActionInvoked(notify.id, "default");
    auto responses = delegate->waitForResponses(1);
    ASSERT_EQ(responses.size(), 1u);
    // The server's "default" key maps to NotificationResponse::defaultActionIdentifier, and the
    // notification's date is the manual clock's time at delivery.
    EXPECT_EQ(responses[0].actionIdentifier, NotificationResponse::defaultActionIdentifier);
    EXPECT_EQ(responses[0].notification.request.identifier, "check");
    EXPECT_EQ(responses[0].notification.date, clock_->now());

    center->removeAllDeliveredNotifications();
    calls = server_->waitForCalls(3);
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[2].method, "CloseNotification");
    // CloseNotification names the same id the server returned for Notify.
    EXPECT_EQ(calls[2].id, notify.id);
}

}  // namespace
}  // namespace services
