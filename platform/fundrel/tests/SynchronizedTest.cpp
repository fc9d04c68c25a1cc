/*
 * Exercises synchronized() with real threads: mutual exclusion on one object, re-entry from the
 * same thread, independence of different objects, and release of the lock when the body throws.
 */
#include "fundrel/Synchronized.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <string>
#include <thread>
#include <vector>

namespace fundrel {
namespace {

TEST(SynchronizedTest, ExcludesOtherThreadsOnTheSameObject) {
    struct Counter {
        long value = 0;
    } counter;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 20000; ++i) {
                // The read, yield, write sequence loses updates if two threads overlap. With the
                // lock held, each of the 4 threads adds 20000, giving 80000.
                synchronized(&counter, [&] {
                    long read = counter.value;
                    std::this_thread::yield();
                    counter.value = read + 1;
                });
                if (i % 1000 == 0) std::this_thread::yield();
            }
        });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(counter.value, 80000);
}

TEST(SynchronizedTest, IsReentrantAndPassesTheResultThrough) {
    int object = 0;
    // The inner call takes the same object's lock again on this thread, which a non-recursive lock
    // could not allow.
    std::string result = synchronized(
        &object, [&] { return synchronized(&object, [] { return std::string("inner"); }) + " outer"; });
    EXPECT_EQ(result, "inner outer");
}

TEST(SynchronizedTest, DifferentObjectsDoNotWaitForEachOther) {
    int first = 0;
    int second = 0;
    std::promise<void> secondEntered;
    std::future<void> entered = secondEntered.get_future();
    std::future_status status = std::future_status::timeout;
    synchronized(&first, [&] {
        // first stays locked while the other thread locks second; that thread must get in and
        // signal before the bounded wait below ends.
        std::thread other([&] { synchronized(&second, [&] { secondEntered.set_value(); }); });
        // With one lock for everything the other thread could never get in.
        status = entered.wait_for(std::chrono::seconds(30));
        other.join();
    });
    EXPECT_EQ(status, std::future_status::ready);
}

TEST(SynchronizedTest, ReleasesTheLockWhenTheBodyThrows) {
    int object = 0;
    EXPECT_THROW(synchronized(&object, [] { throw std::runtime_error("boom"); }), std::runtime_error);
    // The lock must be taken from another thread, because the recursive lock would let the
    // throwing thread back in even if the throw had left it held.
    auto done = std::async(std::launch::async, [&] { return synchronized(&object, [] { return 1; }); });
    ASSERT_EQ(done.wait_for(std::chrono::seconds(30)), std::future_status::ready);
    EXPECT_EQ(done.get(), 1);
}

}  // namespace
}  // namespace fundrel
