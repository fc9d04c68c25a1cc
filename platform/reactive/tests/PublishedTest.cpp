/*
 * Tests Published: the current value delivered at subscription, synchronous delivery of every
 * assignment in subscription order, and the store, didSet, notify ordering. It also checks how
 * cancelling, subscribing or assigning from inside a handler interacts with a delivery in
 * progress.
 */
#include "reactive/Published.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Recorder.h"

namespace reactive {
namespace {

using ::testing::ElementsAre;
using testsupport::Recorder;

TEST(PublishedTest, SubscribingDeliversTheCurrentValueAtOnce) {
    Published<int> property(7);
    Recorder<int> recorder(property.publisher());
    EXPECT_THAT(*recorder.values, ElementsAre(7));
}

TEST(PublishedTest, EveryAssignmentIsDeliveredSynchronouslyEqualValuesIncluded) {
    Published<int> property(1);
    Recorder<int> recorder(property.publisher());
    property = 2;
    EXPECT_THAT(*recorder.values, ElementsAre(1, 2));
    property = 2;
    property.set(3);
    EXPECT_THAT(*recorder.values, ElementsAre(1, 2, 2, 3));
}

TEST(PublishedTest, SubscribersAreNotifiedInSubscriptionOrder) {
    Published<int> property(0);
    std::vector<std::string> log;
    auto a = property.publisher().sink([&](int v) { log.push_back("a" + std::to_string(v)); });
    auto b = property.publisher().sink([&](int v) { log.push_back("b" + std::to_string(v)); });
    auto c = property.publisher().sink([&](int v) { log.push_back("c" + std::to_string(v)); });
    // Each sink already logged the current value 0 when subscribing; clearing the log leaves only
    // the assignment's deliveries.
    log.clear();
    property = 5;
    EXPECT_THAT(log, ElementsAre("a5", "b5", "c5"));
}

TEST(PublishedTest, ValueIsStoredBeforeSubscribersHearOfIt) {
    Published<std::string> property("old");
    std::vector<std::string> seenInside;
    auto sub = property.publisher().sink([&](const std::string&) { seenInside.push_back(property.value()); });
    property = "new";
    // "old" comes from the subscribe-time delivery; "new" shows that the value was stored before
    // the handler ran.
    EXPECT_THAT(seenInside, ElementsAre("old", "new"));
}

TEST(PublishedTest, DidSetRunsAfterTheStoreAndBeforeSubscribers) {
    std::vector<std::string> log;
    Published<int>* self = nullptr;
    Published<int> property(0, [&](const int& v) {
        log.push_back("didSet " + std::to_string(v) + " stored " + std::to_string(self->value()));
    });
    self = &property;
    auto sub = property.publisher().sink([&](int v) { log.push_back("sink " + std::to_string(v)); });
    property = 4;
    // Subscribing logs sink 0. Assigning 4 stores it, didSet then sees 4 both as its argument and
    // as the stored value, and finally the sink gets 4.
    EXPECT_THAT(log, ElementsAre("sink 0", "didSet 4 stored 4", "sink 4"));
}

TEST(PublishedTest, ConstructionDoesNotRunDidSet) {
    int calls = 0;
    Published<int> property(3, [&](const int&) { ++calls; });
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(property.value(), 3);
}

TEST(PublishedTest, CancelledSubscriberHearsNothingMore) {
    Published<int> property(0);
    Recorder<int> recorder(property.publisher());
    property = 1;
    recorder.cancellable.cancel();
    property = 2;
    EXPECT_THAT(*recorder.values, ElementsAre(0, 1));
}

TEST(PublishedTest, SubscriberCancelledDuringANotificationMissesTheRestOfIt) {
    Published<int> property(0);
    std::vector<int> second;
    AnyCancellable secondSubscription;
    auto first = property.publisher().sink([&](int v) {
        // The second subscriber is still in the delivery snapshot for 1, but its entry is now
        // inactive. It is skipped for 1 and gone for 2.
        if (v == 1) secondSubscription.cancel();
    });
    secondSubscription = property.publisher().sink([&](int v) { second.push_back(v); });
    property = 1;
    property = 2;
    EXPECT_THAT(second, ElementsAre(0));
}

TEST(PublishedTest, SubscriberMayCancelItselfWhileBeingNotified) {
    Published<int> property(0);
    std::vector<int> seen;
    AnyCancellable self;
    self = property.publisher().sink([&](int v) {
        seen.push_back(v);
        // Assigning an empty handle cancels this subscription from inside its own callback; other
        // subscribers of the same delivery are unaffected.
        if (v == 1) self = AnyCancellable();
    });
    auto other = Recorder<int>(property.publisher());
    property = 1;
    property = 2;
    EXPECT_THAT(seen, ElementsAre(0, 1));
    EXPECT_THAT(*other.values, ElementsAre(0, 1, 2));
}

TEST(PublishedTest, SubscriberAddedDuringANotificationGetsTheNewValueOnceThenLaterOnes) {
    Published<int> property(0);
    std::vector<int> late;
    AnyCancellable lateSubscription;
    auto first = property.publisher().sink([&](int v) {
        if (v == 1 && !lateSubscription) {
            // Added mid-delivery, this subscriber is not in the snapshot for 1. It gets 1 from the
            // current-value delivery at subscription instead, then 2 normally.
            lateSubscription = property.publisher().sink([&](int w) { late.push_back(w); });
        }
    });
    property = 1;
    property = 2;
    EXPECT_THAT(late, ElementsAre(1, 2));
}

TEST(PublishedTest, AssignmentFromInsideAHandlerReachesEverySubscriber) {
    Published<int> property(0);
    auto clampToTen = property.publisher().sink([&](int v) {
        if (v > 10) property = 10;
    });
    Recorder<int> recorder(property.publisher());
    // clampToTen sees 15 and assigns 10, whose nested delivery gives the recorder 10. The outer
    // delivery then resumes with its own copy 15, so the recorder holds 0, 10, 15 and the check
    // uses Contains.
    property = 15;
    EXPECT_EQ(property.value(), 10);
    EXPECT_THAT(*recorder.values, ::testing::Contains(10));
}

TEST(PublishedTest, SubscriptionOutlivingThePropertyIsHarmless) {
    auto subscriberState = std::make_shared<int>(0);
    AnyCancellable subscription;
    {
        Published<int> property(1);
        subscription = property.publisher().sink([subscriberState](int) {});
    }
    // The property let go of its subscriber; the subscription holds neither of them.
    EXPECT_EQ(subscriberState.use_count(), 1);
    // The handle stays truthy after the property is gone; cancelling then finds no entry and does
    // nothing.
    EXPECT_TRUE(subscription);
    subscription.cancel();
    EXPECT_FALSE(subscription);
}

}  // namespace
}  // namespace reactive
