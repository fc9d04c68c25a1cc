/*
 * Tests DesktopNotificationCenter when no bus can be reached. Settings read as denied, and
 * requestAuthorization fails with an error instead of blocking. make() with no options takes the
 * address from DBUS_SESSION_BUS_ADDRESS. Scheduling runs on a main queue driven by a manual clock,
 * so tests check exact delivery times, repeats, removal, replacement by identifier, a weakly held
 * delegate, and dropping of requests that outlive their centre.
 */
#include "services/usernotifications/DesktopNotificationCenter.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <future>
#include <vector>

#include "foundation/ManualClock.h"
#include "foundation/ScopedReplacement.h"
#include "testsupport/ScopedEnvironment.h"

namespace services {
namespace {

// Takes no lock, unlike the bus test's delegate. These tests read presented right after advance
// returns.
class RecordingDelegate final : public UserNotificationCenterDelegate {
public:
    void willPresent(const Notification& notification,
                     std::function<void(NotificationPresentationOptions)> completion) override {
        presented.push_back(notification);
        completion(NotificationPresentationOptions::banner | NotificationPresentationOptions::sound);
    }
    void didReceive(const NotificationResponse& response, std::function<void()> completionHandler) override {
        responses.push_back(response);
        completionHandler();
    }
    void openSettings(const std::optional<Notification>&) override {}

    std::vector<Notification> presented;
    std::vector<NotificationResponse> responses;
};

// A main queue on a manual clock for the life of the fixture.
class DesktopNotificationCenterTest : public testing::Test {
protected:
    // Builds a request due after the given number of seconds, optionally repeating at that
    // interval.
    static NotificationRequest request(std::string identifier, double after, bool repeats = false) {
        return NotificationRequest{std::move(identifier),
                                   {"Time for a check", "", "Both eyes", std::nullopt},
                                   NotificationTrigger{after, repeats}};
    }

    std::shared_ptr<foundation::ManualClock> clock = std::make_shared<foundation::ManualClock>();
    std::shared_ptr<foundation::MainQueue> queue = std::make_shared<foundation::MainQueue>(clock);
    foundation::ScopedReplacement<std::shared_ptr<foundation::MainQueue>> mainQueue_{
        foundation::MainQueue::slot(), queue};
};

TEST_F(DesktopNotificationCenterTest, WithoutASessionBusItIsDeniedAndNeverBlocks) {
    // One address names a socket that does not exist and the other cannot be parsed; both must end
    // in denied.
    for (const char* address : {"unix:path=/nonexistent/vistrel-test-bus", "not an address"}) {
        auto center =
            DesktopNotificationCenter::make(DesktopNotificationCenter::Options{address, "Vistrel", 5.0});
        std::promise<NotificationSettings> settings;
        // get() returns only because the callback runs even when the bus is unreachable, so a
        // missing callback would hang the test here.
        center->getNotificationSettings([&](NotificationSettings s) { settings.set_value(s); });
        EXPECT_EQ(settings.get_future().get().authorizationStatus, NotificationAuthorizationStatus::denied)
            << address;

        std::promise<std::pair<bool, bool>> answer;
        center->requestAuthorization(NotificationAuthorizationOptions::alert,
                                     [&](bool granted, std::optional<NotificationError> error) {
                                         answer.set_value({granted, error.has_value()});
                                     });
        // The pair means not granted, with an error present.
        EXPECT_EQ(answer.get_future().get(), std::make_pair(false, true)) << address;
    }
}

TEST_F(DesktopNotificationCenterTest, TheEnvironmentsBusAddressIsUsedWhenNoneIsGiven) {
    // Sets the variable for this test only, to an address no bus listens on. The default make()
    // reads it, so the centre reports denied.
    testsupport::ScopedEnvironment bus("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/vistrel-test-bus");
    auto center = DesktopNotificationCenter::make();
    std::promise<NotificationSettings> settings;
    center->getNotificationSettings([&](NotificationSettings s) { settings.set_value(s); });
    EXPECT_EQ(settings.get_future().get().authorizationStatus, NotificationAuthorizationStatus::denied);
}

TEST_F(DesktopNotificationCenterTest, RequestsAreDeliveredWhenDueAndNotBefore) {
    auto center =
        DesktopNotificationCenter::make(DesktopNotificationCenter::Options{"unix:path=/nonexistent/bus"});
    auto delegate = std::make_shared<RecordingDelegate>();
    center->setDelegate(delegate);

    std::promise<std::optional<NotificationError>> added;
    center->add(request("check", 60),
                [&](std::optional<NotificationError> error) { added.set_value(error); });
    // Adding a request succeeds with no error even without a bus.
    EXPECT_FALSE(added.get_future().get());
    center->add(request("now", 0), nullptr);

    // An advance of zero runs the request due now, but not the 60-second one.
    queue->advance(*clock, 0);
    ASSERT_EQ(delegate->presented.size(), 1u);
    EXPECT_EQ(delegate->presented[0].request.identifier, "now");
    // The clock now stands at 59 seconds, one short of "check".
    queue->advance(*clock, 59);
    EXPECT_EQ(delegate->presented.size(), 1u);
    queue->advance(*clock, 1);
    ASSERT_EQ(delegate->presented.size(), 2u);
    EXPECT_EQ(delegate->presented[1].request.identifier, "check");
    // The delivered notification is stamped with the clock's time at delivery, 60 seconds here.
    EXPECT_EQ(delegate->presented[1].date, clock->now());
    queue->advance(*clock, 600);
    EXPECT_EQ(delegate->presented.size(), 2u) << "a request that does not repeat is delivered once";
}

TEST_F(DesktopNotificationCenterTest, RemovedAndReplacedRequestsAreNotDelivered) {
    auto center =
        DesktopNotificationCenter::make(DesktopNotificationCenter::Options{"unix:path=/nonexistent/bus"});
    auto delegate = std::make_shared<RecordingDelegate>();
    center->setDelegate(delegate);

    center->add(request("a", 10), nullptr);
    center->add(request("b", 10, /*repeats=*/true), nullptr);
    queue->advance(*clock, 25);
    // At 25 seconds, "a" has fired at 10 and "b" at 10 and 20. b's next firing, at 30, is not yet
    // reached.
    EXPECT_EQ(delegate->presented.size(), 3u);  // a once, b twice

    // Removing pending requests also stops b's later repeats.
    center->removeAllPendingNotificationRequests();
    queue->advance(*clock, 100);
    EXPECT_EQ(delegate->presented.size(), 3u);

    center->add(request("c", 10), nullptr);
    auto replacement = request("c", 30);
    replacement.content.title = "Replaced";
    // Same identifier "c", so this replaces the 10-second request. Only the 30-second replacement
    // fires, bringing the total to 4.
    center->add(replacement, nullptr);
    queue->advance(*clock, 30);
    ASSERT_EQ(delegate->presented.size(), 4u);
    EXPECT_EQ(delegate->presented.back().request.content.title, "Replaced");
}

TEST_F(DesktopNotificationCenterTest, TheDelegateIsHeldWeakly) {
    auto center =
        DesktopNotificationCenter::make(DesktopNotificationCenter::Options{"unix:path=/nonexistent/bus"});
    std::weak_ptr<RecordingDelegate> weak;
    {
        auto delegate = std::make_shared<RecordingDelegate>();
        weak = delegate;
        center->setDelegate(delegate);
    }
    // The delegate is already gone, which shows setDelegate did not keep a strong reference.
    EXPECT_TRUE(weak.expired());
    center->add(request("a", 0), nullptr);
    queue->advance(*clock, 0);  // shown without asking anyone; no bus, so nothing more happens
}

TEST_F(DesktopNotificationCenterTest, ARequestOutlivingItsCentreIsDropped) {
    auto delegate = std::make_shared<RecordingDelegate>();
    {
        auto center =
            DesktopNotificationCenter::make(DesktopNotificationCenter::Options{"unix:path=/nonexistent/bus"});
        center->setDelegate(delegate);
        center->add(request("a", 5), nullptr);
    }
    // The centre was destroyed before the 5-second trigger, so advancing past it must not deliver
    // anything to the delegate that is still alive.
    queue->advance(*clock, 10);
    EXPECT_TRUE(delegate->presented.empty());
}

}  // namespace
}  // namespace services
