/*
 * Checks that an AnyCancellable is move-only, cancels once on destruction or on an explicit
 * cancel, hands its action over on move, and cancels what it held when assigned over.
 */
#include "reactive/AnyCancellable.h"

#include <gtest/gtest.h>

#include <type_traits>
#include <utility>

namespace reactive {
namespace {

static_assert(!std::is_copy_constructible_v<AnyCancellable>);
static_assert(!std::is_copy_assignable_v<AnyCancellable>);
static_assert(std::is_nothrow_move_constructible_v<AnyCancellable>);

TEST(AnyCancellableTest, CancelsWhenDestroyed) {
    int cancels = 0;
    {
        AnyCancellable cancellable([&] { ++cancels; });
    }
    EXPECT_EQ(cancels, 1);
}

TEST(AnyCancellableTest, CancelRunsOnceOnly) {
    int cancels = 0;
    {
        AnyCancellable cancellable([&] { ++cancels; });
        cancellable.cancel();
        cancellable.cancel();
        // After cancel, the handle converts to false.
        EXPECT_FALSE(cancellable);
    }
    EXPECT_EQ(cancels, 1);
}

TEST(AnyCancellableTest, MovingHandsOverTheSubscriptionWithoutCancelling) {
    int cancels = 0;
    AnyCancellable target;
    {
        AnyCancellable source([&] { ++cancels; });
        // target starts empty, so this move assignment cancels nothing; moving back and forth
        // leaves exactly one live action.
        target = std::move(source);
        AnyCancellable moved(std::move(target));
        EXPECT_EQ(cancels, 0);
        target = std::move(moved);
    }
    EXPECT_EQ(cancels, 0);
    EXPECT_TRUE(target);
    // Assigning an empty handle cancels the held action, the only cancel in this test.
    target = AnyCancellable();
    EXPECT_EQ(cancels, 1);
}

TEST(AnyCancellableTest, AssigningOverALiveSubscriptionCancelsIt) {
    int first = 0;
    int second = 0;
    AnyCancellable cancellable([&] { ++first; });
    cancellable = AnyCancellable([&] { ++second; });
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
}

TEST(AnyCancellableTest, StoredSubscriptionsLiveAsLongAsTheSet) {
    int cancels = 0;
    {
        CancellableSet set;
        // store is called on a temporary and moves it into the set, so the action runs only when
        // the set is destroyed.
        AnyCancellable([&] { ++cancels; }).store(set);
        AnyCancellable([&] { ++cancels; }).store(set);
        EXPECT_EQ(set.size(), 2u);
        EXPECT_EQ(cancels, 0);
    }
    EXPECT_EQ(cancels, 2);
}

}  // namespace
}  // namespace reactive
