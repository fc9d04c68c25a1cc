/*
 * Checks NotificationCenter. publisher(name).sink subscribes a block, post delivers synchronously
 * to the current subscribers of that name only, and cancel ends a subscription. The tests cover
 * delivery of user info, subscription order, subscribing, cancelling and posting from inside a
 * delivery, a single shared default centre, and cancelling after the centre is gone.
 */
#include "foundation/NotificationCenter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace foundation {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

const std::string kBecameActive = "test.didBecomeActive";
const std::string kInterruption = "test.interruption";

TEST(NotificationCenterTest, DeliversPostsOfTheSubscribedNameOnlyWithTheirUserInfo) {
    NotificationCenter center;
    std::vector<Notification> received;
    auto subscription =
        center.publisher(kInterruption).sink([&](const Notification& n) { received.push_back(n); });
    center.post(kBecameActive);
    center.post(kInterruption, Notification::UserInfo{{"type", "1"}});
    // A post without user info arrives with nullopt, as the second expectation checks.
    center.post(kInterruption);
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0], (Notification{kInterruption, Notification::UserInfo{{"type", "1"}}}));
    EXPECT_EQ(received[1], (Notification{kInterruption, std::nullopt}));
}

TEST(NotificationCenterTest, PostsBeforeSubscribingOrAfterCancellingAreNotSeen) {
    NotificationCenter center;
    int count = 0;
    // Posts are not kept for later subscribers; only the post after subscribing is counted.
    center.post(kBecameActive);
    auto subscription = center.publisher(kBecameActive).sink([&](const Notification&) { ++count; });
    center.post(kBecameActive);
    subscription.cancel();
    center.post(kBecameActive);
    EXPECT_EQ(count, 1);
}

TEST(NotificationCenterTest, ObserversRunInSubscriptionOrder) {
    NotificationCenter center;
    std::vector<int> order;
    reactive::CancellableSet subscriptions;
    for (int i = 0; i < 3; ++i) {
        center.publisher(kBecameActive)
            .sink([&order, i](const Notification&) { order.push_back(i); })
            .store(subscriptions);
    }
    // Observers are called in the order they subscribed: 0, 1, 2.
    center.post(kBecameActive);
    EXPECT_THAT(order, ElementsAre(0, 1, 2));
}

TEST(NotificationCenterTest, ObserversMaySubscribeCancelAndPostDuringAPost) {
    NotificationCenter center;
    std::vector<std::string> log;
    reactive::AnyCancellable late;
    reactive::AnyCancellable second;
    // On the first post, first cancels second before second's turn, so second never runs. It
    // subscribes late, which does not see the post in progress, and its nested post is delivered
    // before first returns. On the second post, late runs after first, and the !late check keeps
    // it from subscribing twice.
    auto first = center.publisher(kBecameActive).sink([&](const Notification&) {
        log.push_back("first");
        second.cancel();
        if (!late) {
            late = center.publisher(kBecameActive).sink([&](const Notification&) { log.push_back("late"); });
        }
        center.post(kInterruption);
    });
    second = center.publisher(kBecameActive).sink([&](const Notification&) { log.push_back("second"); });
    auto nested = center.publisher(kInterruption).sink([&](const Notification&) { log.push_back("nested"); });
    center.post(kBecameActive);
    EXPECT_THAT(log, ElementsAre("first", "nested"));
    log.clear();
    center.post(kBecameActive);
    EXPECT_THAT(log, ElementsAre("first", "nested", "late"));
}

TEST(NotificationCenterTest, DefaultCenterIsOneInstance) {
    // Both calls return the same address.
    EXPECT_EQ(&NotificationCenter::defaultCenter(), &NotificationCenter::defaultCenter());
    std::vector<Notification> received;
    auto subscription =
        NotificationCenter::defaultCenter().publisher("test.default").sink([&](const Notification& n) {
            received.push_back(n);
        });
    NotificationCenter other;
    // A separate centre's post does not reach subscribers of the default centre.
    other.post("test.default");
    EXPECT_THAT(received, IsEmpty());
    NotificationCenter::defaultCenter().post("test.default");
    EXPECT_EQ(received.size(), 1u);
}

TEST(NotificationCenterTest, SubscriptionMayOutliveTheCentre) {
    reactive::AnyCancellable subscription;
    {
        NotificationCenter center;
        subscription = center.publisher(kBecameActive).sink([](const Notification&) {});
    }
    // The test passes only if cancelling a subscription whose centre has been destroyed does not
    // fail.
    subscription.cancel();
}

}  // namespace
}  // namespace foundation
