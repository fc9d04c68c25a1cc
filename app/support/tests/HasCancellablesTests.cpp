/*
 * Exercises HasCancellables through an empty subclass, since its constructor and destructor are
 * protected. The tests cover the empty case, subscriptions living as long as the object, and
 * replacement cancelling the old store. They also cover a cancel action that stores back into the
 * same object, and stores from many threads at once, none of them lost.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "reactive/PassthroughSubject.h"
#include "support/HasCancellables.h"

namespace vistrel {
namespace {

class Owner : public HasCancellables {};

TEST(HasCancellables, AnObjectThatNeverStoredHasNone) {
    Owner owner;
    EXPECT_EQ(owner.cancellablesCount(), 0u);
}

TEST(HasCancellables, StoredSubscriptionsLiveAsLongAsTheObject) {
    reactive::PassthroughSubject<int> subject;
    std::vector<int> received;
    {
        Owner owner;
        owner.storeCancellable(subject.publisher().sink([&](const int& v) { received.push_back(v); }));
        subject.send(1);
        EXPECT_EQ(owner.cancellablesCount(), 1u);
    }
    // The owner's scope has ended by here, so its destruction cancelled the sink and 2 never
    // arrives.
    subject.send(2);
    EXPECT_EQ(received, std::vector<int>{1});
}

TEST(HasCancellables, WritingAnEmptySetCancelsWhatWasStored) {
    reactive::PassthroughSubject<int> subject;
    int received = 0;
    Owner owner;
    owner.storeCancellable(subject.publisher().sink([&](const int&) { ++received; }));
    owner.storeCancellable(subject.publisher().sink([&](const int&) { ++received; }));
    subject.send(1);
    // Replacing with an empty set drops both sinks. The count then reads the new store, which
    // exists but holds nothing.
    owner.setCancellables({});
    subject.send(2);
    EXPECT_EQ(received, 2);
    EXPECT_EQ(owner.cancellablesCount(), 0u);
}

TEST(HasCancellables, ACancelActionMayStoreIntoTheSameObject) {
    Owner owner;
    bool cancelled = false;
    owner.storeCancellable(reactive::AnyCancellable([&] {
        cancelled = true;
        owner.storeCancellable(reactive::AnyCancellable([] {}));
    }));
    // The cancel action runs when the old store is released, after the swap and outside the lock.
    // Its nested store therefore lands in the new empty set, which makes the count 1.
    owner.setCancellables({});
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(owner.cancellablesCount(), 1u);
}

TEST(HasCancellables, ConcurrentStoresKeepEverySubscription) {
    constexpr int kThreads = 8;
    constexpr int kPerThread = 200;
    auto cancelled = std::make_shared<std::atomic<int>>(0);
    {
        Owner owner;
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t) {
            threads.emplace_back([&owner, cancelled] {
                for (int i = 0; i < kPerThread; ++i) {
                    owner.storeCancellable(reactive::AnyCancellable([cancelled] { ++*cancelled; }));
                }
            });
        }
        for (auto& thread : threads) thread.join();
        EXPECT_EQ(owner.cancellablesCount(), static_cast<std::size_t>(kThreads * kPerThread));
        // Nothing is cancelled while the owner lives; all 1600 actions run when it is destroyed at
        // the end of the block.
        EXPECT_EQ(cancelled->load(), 0);
    }
    EXPECT_EQ(cancelled->load(), kThreads * kPerThread);
}

}  // namespace
}  // namespace vistrel
