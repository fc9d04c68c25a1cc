/*
 * Exercises NetworkMonitor through a fake notifier and a queue drained by hand, and checks
 * GioReachability directly. The fixture hands NetworkMonitor::make a factory that logs every
 * creation request and then either throws or returns a FakeReachability. That fake's report()
 * plays the part of a notifier callback. Tests call setup() to create and start a notifier, push
 * connection changes through report(), and read status() or an observable subscription.
 * AssertionCounter counts debug-assertion failures, so a test can tell a silent fallback from a
 * reported one.
 */
#include <gtest/gtest.h>

#include <vector>

#include "foundation/ManualQueue.h"
#include "foundation/ScopedReplacement.h"
#include "fundrel/Assertions.h"
#include "world/GioReachability.h"
#include "world/NetworkMonitor.h"

namespace vistrel {
namespace {

using Connection = Reachability::Connection;

// Stands in for a platform notifier. The connection is whatever report() last set, starting at
// wifi, and startNotifier throws when failStart is set, so setup's error path can be driven.
class FakeReachability final : public Reachability {
public:
    Connection connection() const override { return connection_; }
    void startNotifier() override {
        if (failStart) throw Error("cannot start");
        started = true;
    }
    void stopNotifier() override { stopped = true; }

    // What a real notifier does on its notification queue when the connection changes.
    void report(Connection connection, bool throughReachableCallback) {
        connection_ = connection;
        // Either callback can be chosen for any connection, so a test can show that the monitor
        // reads connection() rather than trusting which callback fired.
        const auto& callback = throughReachableCallback ? whenReachable : whenUnreachable;
        if (callback) callback(*this);
    }

    bool failStart = false;
    bool started = false;
    bool stopped = false;

private:
    Connection connection_ = Connection::wifi;
};

// Routes each assertion failure to a lambda that increments count. Build it before the monitor is
// set up so that failures raised inside setup() are counted.
class AssertionCounter {
public:
    int count = 0;

private:
    foundation::ScopedReplacement<fundrel::AssertionHandler> handler_{
        fundrel::assertionHandlerSlot(), [this](const fundrel::AssertionFailure&) { ++count; }};
};

class NetworkMonitorTest : public ::testing::Test {
protected:
    // Each call builds a fresh monitor over queue_. The factory records the request before
    // deciding to throw, so created lists failed attempts too. It copies failStart into the
    // notifier when the notifier is made, so the flags must be set before setup().
    NetworkMonitor makeMonitor() {
        return NetworkMonitor::make(
            [this](Reachability::QualityOfService qos, std::shared_ptr<reactive::Scheduler> target,
                   std::shared_ptr<reactive::Scheduler> notifications) -> std::shared_ptr<Reachability> {
                created.push_back({qos, target, notifications});
                if (failCreation) throw Reachability::Error("no notifier");
                notifiers.push_back(std::make_shared<FakeReachability>());
                notifiers.back()->failStart = failStart;
                return notifiers.back();
            },
            queue_);
    }

    struct Creation {
        Reachability::QualityOfService qos;
        std::shared_ptr<reactive::Scheduler> target;
        std::shared_ptr<reactive::Scheduler> notifications;
    };
    // Shared with the monitor as the notifications scheduler; the setup test expects the factory
    // to receive this exact pointer.
    std::shared_ptr<foundation::ManualQueue> queue_ = std::make_shared<foundation::ManualQueue>();
    std::vector<Creation> created;
    // Keeps every notifier that was made alive after the monitor is gone, so a test can still
    // check stopped once the monitor is destroyed.
    std::vector<std::shared_ptr<FakeReachability>> notifiers;
    bool failCreation = false;
    bool failStart = false;
};

TEST_F(NetworkMonitorTest, ReachableBeforeSetup) {
    auto monitor = makeMonitor();
    std::vector<ReachabilityStatus> seen;
    // The sink is expected to receive the current status at once, before any notifier exists.
    auto subscription = monitor.asObservable().sink([&](const ReachabilityStatus& s) { seen.push_back(s); });
    EXPECT_EQ(monitor.status(), ReachabilityStatus::reachable);
    EXPECT_EQ(seen, std::vector<ReachabilityStatus>{ReachabilityStatus::reachable});
    EXPECT_TRUE(created.empty());
}

TEST_F(NetworkMonitorTest, SetupMakesAndStartsTheNotifierWithTheMainQueueForCallbacks) {
    auto monitor = makeMonitor();
    monitor.setup();
    ASSERT_EQ(created.size(), 1u);
    EXPECT_EQ(created[0].qos, Reachability::QualityOfService::standard);
    EXPECT_EQ(created[0].target, nullptr);
    EXPECT_EQ(created[0].notifications, queue_);
    EXPECT_TRUE(notifiers[0]->started);
}

TEST_F(NetworkMonitorTest, TheStatusFollowsTheConnectionWhicheverCallbackFires) {
    struct Case {
        Connection connection;
        bool reachableCallback;
        ReachabilityStatus expected;
    };
    // The expected status depends only on the connection: unavailable gives unreachable, and wifi
    // or cellular give reachable, whichever callback is used.
    const std::vector<Case> cases{
        {Connection::unavailable, true, ReachabilityStatus::unreachable},
        {Connection::wifi, false, ReachabilityStatus::reachable},
        {Connection::unavailable, false, ReachabilityStatus::unreachable},
        {Connection::cellular, true, ReachabilityStatus::reachable},
        {Connection::cellular, false, ReachabilityStatus::reachable},
    };
    auto monitor = makeMonitor();
    monitor.setup();
    std::vector<ReachabilityStatus> seen;
    auto subscription =
        monitor.asObservable().dropFirst().sink([&](const ReachabilityStatus& s) { seen.push_back(s); });
    std::vector<ReachabilityStatus> expected;
    for (const auto& c : cases) {
        notifiers[0]->report(c.connection, c.reachableCallback);
        EXPECT_EQ(monitor.status(), c.expected);
        expected.push_back(c.expected);
    }
    EXPECT_EQ(seen, expected);
}

TEST_F(NetworkMonitorTest, NoNotifierLeavesTheStatusReachableSilently) {
    // A factory that throws is expected to leave the status reachable with no assertion, unlike
    // the notifier that fails to start in the next test.
    failCreation = true;
    AssertionCounter assertions;
    auto monitor = makeMonitor();
    monitor.setup();
    EXPECT_EQ(monitor.status(), ReachabilityStatus::reachable);
    EXPECT_EQ(assertions.count, 0);
}

TEST_F(NetworkMonitorTest, ANotifierThatCannotStartRaisesTheDebugAssertion) {
    failStart = true;
    AssertionCounter assertions;
    auto monitor = makeMonitor();
    monitor.setup();
    EXPECT_EQ(assertions.count, 1);
    EXPECT_EQ(monitor.status(), ReachabilityStatus::reachable);
}

TEST_F(NetworkMonitorTest, ANewSetupReplacesTheNotifierAndReleasingStopsIt) {
    {
        auto monitor = makeMonitor();
        monitor.setup();
        // The second setup is expected to stop the first notifier and use a second one.
        monitor.setup();
        ASSERT_EQ(notifiers.size(), 2u);
        EXPECT_TRUE(notifiers[0]->stopped);
        EXPECT_FALSE(notifiers[1]->stopped);
        // A late call from the old one, queued before it stopped, leaves the status alone.
        notifiers[0]->report(Connection::unavailable, false);
        EXPECT_EQ(monitor.status(), ReachabilityStatus::reachable);
        notifiers[1]->report(Connection::unavailable, false);
        EXPECT_EQ(monitor.status(), ReachabilityStatus::unreachable) << "the new one moves it";
    }
    // Leaving the scope destroys the monitor, which is expected to stop the notifier it still
    // holds.
    EXPECT_TRUE(notifiers[1]->stopped);
}

TEST(GioReachability, ReportsTheCurrentConnectionOnceAtStartOnTheNotificationQueue) {
    auto queue = std::make_shared<foundation::ManualQueue>();
    auto notifier = GioReachability::make(Reachability::QualityOfService::standard, nullptr, queue);
    int calls = 0;
    Connection seen = Connection::wifi;
    notifier->whenReachable = [&](Reachability& r) {
        ++calls;
        seen = r.connection();
    };
    // Both callbacks run the same counter, so calls counts the start report whichever callback the
    // notifier uses.
    notifier->whenUnreachable = notifier->whenReachable;

    notifier->startNotifier();
    EXPECT_EQ(calls, 0);  // nothing runs before the queue does
    queue->drain();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(seen, notifier->connection());
    notifier->stopNotifier();
    // The final drain runs anything still queued after the notifier was stopped and released.
    notifier.reset();
    queue->drain();
}

}  // namespace
}  // namespace vistrel
