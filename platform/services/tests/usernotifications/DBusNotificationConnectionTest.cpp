#include "usernotifications/DBusNotificationConnection.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace services {
namespace {

// No work below reaches the bus, so the address is never dialled.
std::unique_ptr<DBusNotificationConnection> makeConnection() {
    return std::make_unique<DBusNotificationConnection>("unix:path=/nonexistent", 1.0,
                                                        DBusNotificationConnection::Signals{});
}

// Sets its promise when the block that holds it is destroyed, run or not.
struct DropSignal {
    explicit DropSignal(std::promise<void>& dropped) : dropped(dropped) {}
    ~DropSignal() { dropped.set_value(); }
    std::promise<void>& dropped;
};

// Blocks posted from several threads, each carrying text its poster wrote just before, run on the
// connection's own thread in each poster's order. Under ThreadSanitizer this also proves the hand-off orders
// the poster's writes before the run.
TEST(DBusNotificationConnection, WorkPostedFromManyThreadsRunsOnItsThreadInEachPostersOrder) {
    constexpr int kPosters = 4;
    constexpr int kBlocks = 100;
    auto connection = makeConnection();
    std::vector<std::pair<int, std::string>> ran;  // touched on the connection's thread only
    std::vector<std::thread::id> threads;
    std::vector<std::thread> posters;
    for (int poster = 0; poster < kPosters; ++poster) {
        posters.emplace_back([&, poster] {
            for (int i = 0; i < kBlocks; ++i) {
                std::string text = std::to_string(i);
                connection->post([&, poster, text = std::move(text)] {
                    ran.emplace_back(poster, text);
                    threads.push_back(std::this_thread::get_id());
                });
            }
        });
    }
    for (auto& poster : posters) poster.join();
    std::promise<void> done;
    connection->post([&] { done.set_value(); });
    ASSERT_EQ(done.get_future().wait_for(std::chrono::seconds(30)), std::future_status::ready);

    ASSERT_EQ(ran.size(), std::size_t{kPosters * kBlocks});
    std::vector<int> next(kPosters, 0);
    for (const auto& [poster, text] : ran)
        EXPECT_EQ(text, std::to_string(next[poster]++)) << "poster " << poster;
    for (const auto& id : threads) EXPECT_EQ(id, threads.front());
    EXPECT_NE(threads.front(), std::this_thread::get_id());
}

// A block that releases the connection from its own thread ends it: what was posted after that block is
// dropped, never run.
TEST(DBusNotificationConnection, WorkStillWaitingWhenTheConnectionGoesIsDropped) {
    auto connection = makeConnection();
    std::promise<void> release;
    std::promise<void> dropped;
    bool lateRan = false;
    connection->post([&, released = release.get_future().share()] {
        released.wait();
        connection.reset();
    });
    connection->post([&lateRan, signal = std::make_shared<DropSignal>(dropped)] { lateRan = true; });
    release.set_value();
    ASSERT_EQ(dropped.get_future().wait_for(std::chrono::seconds(30)), std::future_status::ready);
    EXPECT_FALSE(lateRan);
}

}  // namespace
}  // namespace services
