/*
 * Tests the gate that Analytics puts in front of its drains. The switch starts off and drops
 * events. Each unique event is sent once per store, using a flag written before any drain runs.
 * Drains run in order, and a drain that throws is reported while the rest still run. The one-shot
 * check holds up when several threads race. Each test gets a fresh store file in its own temporary
 * folder and a recording drain, shared through the fixture.
 */
#include "analytics/Analytics.h"

#include <gtest/gtest.h>

#include <atomic>
#include <barrier>
#include <chrono>
#include <latch>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

#include "RecordingDrain.h"
#include "analytics/TraceAnalytics.h"
#include "foundation/ScopedReplacement.h"
#include "fundrel/Assertions.h"
#include "testsupport/TemporaryFolder.h"

namespace analytics {
namespace {

using testsupport::RecordingDrain;

// The one unique event used below. Its flag lives under kTrackingKey.
const AnalyticsEvent kTracking = AnalyticsEvent::plain("Tracking Permision", {{"Action", "Allowed"}}, true);
const std::string kTrackingKey = "disposable_event_Tracking Permision";
// Not unique, so the gate only checks the switch for it.
const AnalyticsEvent kTabSelected = AnalyticsEvent::plain("Home Tab Selected", {{"Tab", "vision"}});

class AnalyticsTest : public ::testing::Test {
protected:
    // Each call opens a separate store over the same file, which is how a restart is imitated
    // below.
    std::shared_ptr<foundation::UserDefaults> openStore() {
        return std::make_shared<foundation::UserDefaults>(folder_ / "user-defaults.json");
    }

    std::unique_ptr<Analytics> makeAnalytics(std::vector<std::shared_ptr<AnalyticsDrain>> drains,
                                             bool enabled = true) {
        // Every Analytics here shares the fixture's store, so flags set by one can be seen through
        // store_.
        auto analytics = std::make_unique<Analytics>(store_, std::move(drains));
        analytics->setEnabled(enabled);
        return analytics;
    }

    testsupport::TemporaryFolder folder_;
    std::shared_ptr<foundation::UserDefaults> store_ = openStore();
    std::shared_ptr<RecordingDrain> drain_ = std::make_shared<RecordingDrain>();
};

// While off, log returns before the one-shot branch, so no flag is read or written.
TEST_F(AnalyticsTest, StartsSwitchedOffAndDropsEverythingWithoutTouchingFlags) {
    Analytics analytics(store_, {drain_});
    EXPECT_FALSE(analytics.isEnabled());
    analytics.log(kTracking);
    analytics.log(kTabSelected);
    analytics.log(fundrel::Error{"net", 1, {}, "failed"});
    EXPECT_TRUE(drain_->events().empty());
    EXPECT_FALSE(store_->contains(kTrackingKey));

    // Dropped, not held back: once switched on, the one-shot event still goes out, once.
    analytics.setEnabled(true);
    // The first call sends the event and sets its flag, and the second finds the flag and stops.
    analytics.log(kTracking);
    analytics.log(kTracking);
    EXPECT_EQ(drain_->events(), std::vector<AnalyticsEvent>{kTracking});
}

TEST_F(AnalyticsTest, UniqueEventGoesOutOnceAndLeavesItsFlag) {
    auto analytics = makeAnalytics({drain_});
    analytics->log(kTracking);
    analytics->log(kTracking);
    // The parameters play no part in the key: another "Tracking Permision" is held back too.
    analytics->log(AnalyticsEvent::plain("Tracking Permision", {{"Action", "Not Allowed"}}, true));
    EXPECT_EQ(drain_->events(), std::vector<AnalyticsEvent>{kTracking});
    // The flag is a stored true, not merely present.
    EXPECT_EQ(store_->getBool(kTrackingKey), true);
}

TEST_F(AnalyticsTest, UniqueEventStaysHeldBackAfterARestart) {
    makeAnalytics({drain_})->log(kTracking);
    // Drops the first store. The restarted one must read the flag back from the file.
    store_.reset();

    // A new process: a new store over the same file and a new Analytics.
    auto second = std::make_shared<RecordingDrain>();
    Analytics restarted(openStore(), {second});
    restarted.setEnabled(true);
    restarted.log(kTracking);
    EXPECT_TRUE(second->events().empty());
    EXPECT_EQ(drain_->events().size(), 1u);
}

TEST_F(AnalyticsTest, EventsThatAreNotOneShotAlwaysPass) {
    // A flag under the name of a non-unique event does not hold it back.
    store_->setBool("disposable_event_Home Tab Selected", true);
    auto analytics = makeAnalytics({drain_});
    const auto purchase =
        AnalyticsEvent::purchase("premium", "t1", {}, *Decimal::parse("4.99"), PriceLocale{"en_US", "USD"});
    const auto error = AnalyticsEvent::error(fundrel::Error{"net", 1, {}, "failed"});
    for (int i = 0; i < 3; ++i) {
        analytics->log(kTabSelected);
        analytics->log(purchase);
        analytics->log(error);
    }
    // 3 rounds of 3 events, each passed through with no dedup.
    EXPECT_EQ(drain_->events().size(), 9u);
    EXPECT_EQ(drain_->count("Home Tab Selected"), 3u);
}

TEST_F(AnalyticsTest, NonUniqueEventWithTheNameOfASentOneShotStillPasses) {
    auto analytics = makeAnalytics({drain_});
    analytics->log(kTracking);
    analytics->log(AnalyticsEvent::plain("Tracking Permision", {{"Action", "Allowed"}}, false));
    analytics->log(AnalyticsEvent::plain("Tracking Permision", {{"Action", "Allowed"}}, false));
    // One for the unique event, plus the two non-unique ones that follow it under the same name.
    EXPECT_EQ(drain_->count("Tracking Permision"), 3u);
}

TEST_F(AnalyticsTest, FlagIsWrittenBeforeAnyDrainRuns) {
    std::optional<bool> seenByDrain;
    auto peeking = std::make_shared<RecordingDrain>(
        [&](const AnalyticsEvent&) { seenByDrain = store_->getBool(kTrackingKey); });
    makeAnalytics({peeking})->log(kTracking);
    EXPECT_EQ(seenByDrain, true);
}

TEST_F(AnalyticsTest, WithNoDrainsAUniqueEventStillSetsItsFlag) {
    // The flag is written even when no drain exists to send the event.
    makeAnalytics({})->log(kTracking);
    EXPECT_EQ(store_->getBool(kTrackingKey), true);
}

TEST_F(AnalyticsTest, DrainsRunInTheirOrderEachOncePerEvent) {
    std::vector<std::string> order;
    auto first = std::make_shared<RecordingDrain>([&](const AnalyticsEvent&) { order.push_back("first"); });
    auto second = std::make_shared<RecordingDrain>([&](const AnalyticsEvent&) { order.push_back("second"); });
    auto third = std::make_shared<RecordingDrain>([&](const AnalyticsEvent&) { order.push_back("third"); });
    // The no-op drain in the second slot does not disturb the order or the calls of the others.
    auto analytics = makeAnalytics({first, std::make_shared<TraceAnalytics>(), second, third});
    analytics->log(kTabSelected);
    analytics->log(kTracking);
    // The unique event passes each drain once too, in the same order.
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "third", "first", "second", "third"}));
}

TEST_F(AnalyticsTest, LogErrorSendsAnErrorEventUnderTheSwitch) {
    // Errors go through the same switch as other events and are not one-shot, so repeats pass.
    auto analytics = makeAnalytics({drain_}, false);
    const fundrel::Error error{"io.vistrel.sounds", 7, {{"file", "click.m4a"}}, "not found"};
    analytics->log(error);
    EXPECT_TRUE(drain_->events().empty());
    analytics->setEnabled(true);
    analytics->log(error);
    analytics->log(error);
    EXPECT_EQ(drain_->events(),
              (std::vector<AnalyticsEvent>{AnalyticsEvent::error(error), AnalyticsEvent::error(error)}));
}

TEST_F(AnalyticsTest, AnAnalyticsCanDrainIntoAnother) {
    // The inner Analytics has its own switch and needs it on, otherwise it would drop what the
    // outer one hands it.
    auto inner = std::make_shared<Analytics>(store_, std::vector<std::shared_ptr<AnalyticsDrain>>{drain_});
    inner->setEnabled(true);
    auto outer = makeAnalytics({inner});
    outer->log(kTabSelected);
    EXPECT_EQ(drain_->events(), std::vector<AnalyticsEvent>{kTabSelected});
}

// The gate's lock is recursive: a drain may log another one-shot event on the same thread.
TEST_F(AnalyticsTest, ADrainMayLogAnotherOneShotEventThroughTheSameAnalytics) {
    const auto followUp = AnalyticsEvent::plain("Consent Shown", {}, true);
    Analytics* front = nullptr;
    auto reentering = std::make_shared<RecordingDrain>([&](const AnalyticsEvent& event) {
        // This nested log runs while the outer call still holds the lock, and it takes that lock
        // again on the same thread.
        if (event == kTracking) front->log(followUp);
    });
    auto analytics = makeAnalytics({reentering});
    front = analytics.get();
    analytics->log(kTracking);
    analytics->log(kTracking);
    // The nested event reaches the drain once, and the second kTracking is held back. That leaves
    // exactly these two events.
    EXPECT_EQ(reentering->events(), (std::vector<AnalyticsEvent>{kTracking, followUp}));
}

class AnalyticsFailingDrainTest : public AnalyticsTest {
protected:
    int reported_ = 0;
    // Replaces the assertion handler for the test's lifetime, counting reports instead of acting
    // on them.
    foundation::ScopedReplacement<fundrel::AssertionHandler> handler_{
        fundrel::assertionHandlerSlot(), [this](const fundrel::AssertionFailure&) { ++reported_; }};
};

TEST_F(AnalyticsFailingDrainTest, ADrainThatThrowsStopsNeitherTheOthersNorTheCaller) {
    auto throwing =
        std::make_shared<RecordingDrain>([](const AnalyticsEvent&) { throw std::runtime_error("SDK down"); });
    auto throwingOther = std::make_shared<RecordingDrain>([](const AnalyticsEvent&) { throw 42; });
    auto analytics = makeAnalytics({throwing, drain_, throwingOther});
    EXPECT_NO_THROW(analytics->log(kTabSelected));
    EXPECT_NO_THROW(analytics->log(kTracking));
    EXPECT_EQ(drain_->events(), (std::vector<AnalyticsEvent>{kTabSelected, kTracking}));
    // Two throwing drains times two events. Both kinds of exception are caught, not only
    // std::exception.
    EXPECT_EQ(reported_, 4);

    // The gate's lock was released: another thread can pass a one-shot event.
    std::thread([&] { analytics->log(AnalyticsEvent::plain("Other", {}, true)); }).join();
    EXPECT_EQ(drain_->count("Other"), 1u);
}

class AnalyticsThreadsTest : public AnalyticsTest {
protected:
    static constexpr int kThreads = 8;

    // Runs `body(thread)` on kThreads threads released at the same moment.
    template <class Body>
    void atOnce(Body body) {
        // Each thread waits until all kThreads have arrived, so they start together.
        std::latch start(kThreads);
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t) {
            threads.emplace_back([&, t] {
                start.arrive_and_wait();
                body(t);
            });
        }
        for (auto& thread : threads) thread.join();
    }
};

TEST_F(AnalyticsThreadsTest, OneShotEventsFromEightThreadsReachTheDrainsExactlyOnce) {
    auto second = std::make_shared<RecordingDrain>();
    auto analytics = makeAnalytics({drain_, second});
    constexpr int kNames = 50;
    // All threads meet before each name, so they race for the same flag at the same moment.
    std::barrier meet(kThreads);
    // On each round, every thread logs the same unique name right after the barrier releases them
    // together.
    atOnce([&](int) {
        for (int n = 0; n < kNames; ++n) {
            meet.arrive_and_wait();
            analytics->log(AnalyticsEvent::plain("Unique " + std::to_string(n), {}, true));
        }
    });
    // Each name reached each drain once, not once per thread.
    EXPECT_EQ(drain_->events().size(), static_cast<std::size_t>(kNames));
    EXPECT_EQ(second->events().size(), static_cast<std::size_t>(kNames));
    for (int n = 0; n < kNames; ++n) {
        EXPECT_EQ(drain_->count("Unique " + std::to_string(n)), 1u) << n;
        EXPECT_EQ(store_->getBool("disposable_event_Unique " + std::to_string(n)), true) << n;
    }
}

TEST_F(AnalyticsThreadsTest, EventsThatAreNotOneShotFromEightThreadsAllArrive) {
    auto analytics = makeAnalytics({drain_});
    constexpr int kEach = 50;
    atOnce([&](int) {
        for (int i = 0; i < kEach; ++i) {
            analytics->log(kTabSelected);
            analytics->log(kTracking);
        }
    });
    EXPECT_EQ(drain_->count("Home Tab Selected"), static_cast<std::size_t>(kThreads * kEach));
    // 8 threads times 50 logs of the unique event still give one send.
    EXPECT_EQ(drain_->count("Tracking Permision"), 1u);
}

TEST_F(AnalyticsThreadsTest, SwitchingOnIsSeenByOtherThreads) {
    auto analytics = makeAnalytics({drain_}, false);
    std::atomic<bool> sawItOn{false};
    std::thread sender([&] {
        // A switch the other thread never sees must fail the test, not hang it: it gives up after a
        // while far longer than any store takes to show.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // Spins on the switch, yielding between checks, until it reads as on or the deadline
        // passes.
        while (!analytics->isEnabled()) {
            // Returns without setting sawItOn, so the checks below fail instead of the test
            // waiting forever.
            if (std::chrono::steady_clock::now() > giveUp) return;
            std::this_thread::yield();
        }
        sawItOn = true;
        analytics->log(kTabSelected);
    });
    analytics->setEnabled(true);
    sender.join();
    EXPECT_TRUE(sawItOn) << "the sending thread never saw analytics switched on";
    EXPECT_EQ(drain_->events().size(), 1u);
}

}  // namespace
}  // namespace analytics
