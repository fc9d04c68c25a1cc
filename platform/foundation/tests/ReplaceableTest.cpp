/*
 * Checks Replaceable<T>: current reads the slot, replace stores a new value and returns the
 * previous one, and currentOr makes a default only while the slot is empty. ScopedReplacement
 * restores the value the slot held when the scope began, on every way out. The slots hold
 * shared_ptr<string>, so the tests can watch who keeps a value alive.
 */
#include "foundation/Replaceable.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "foundation/ScopedReplacement.h"

namespace foundation {
namespace {

using Slot = Replaceable<std::shared_ptr<std::string>>;

// Each call allocates a new string, so pointer comparison tells a kept default from a newly made
// one.
std::shared_ptr<std::string> text(const char* value) {
    return std::make_shared<std::string>(value);
}

TEST(ReplaceableTest, AReaderKeepsWhatItReadAfterAReplacement) {
    Slot slot;
    slot.replace(text("first"));
    auto held = slot.current();
    std::weak_ptr<std::string> watch = held;

    auto previous = slot.replace(text("second"));
    // With the returned previous value dropped, the reader's copy is the only owner left. watch
    // staying unexpired shows that copy keeps "first" alive.
    previous.reset();
    ASSERT_FALSE(watch.expired());
    EXPECT_EQ(*held, "first");
    EXPECT_EQ(*slot.current(), "second");
}

TEST(ReplaceableTest, TheDefaultIsMadeOnceAndStays) {
    Slot slot;
    int made = 0;
    auto make = [&] {
        ++made;
        return text("default");
    };
    auto first = slot.currentOr(make);
    // The second read finds the stored default, so make runs only once.
    auto second = slot.currentOr(make);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(first, second);
    EXPECT_EQ(slot.current(), first);

    // A null pointer counts as empty, so the next currentOr calls make again.
    slot.replace(nullptr);  // empty again: the next reader makes a new default
    EXPECT_NE(slot.currentOr(make), first);
    EXPECT_EQ(made, 2);
}

TEST(ScopedReplacementTest, PutsBackWhatTheSlotHeldOnEveryWayOut) {
    Slot slot;
    auto original = text("original");
    slot.replace(original);

    { ScopedReplacement scope(slot, text("block")); }
    EXPECT_EQ(slot.current(), original);

    try {
        ScopedReplacement scope(slot, text("thrown"));
        throw std::runtime_error("leaves the scope early");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(slot.current(), original);

    [&] {
        ScopedReplacement scope(slot, text("returned"));
        // An early return must restore the slot just as a normal exit or an exception does.
        if (*slot.current() == "returned") return;  // as a failed ASSERT_ leaves a test
        ADD_FAILURE() << "not replaced";
    }();
    EXPECT_EQ(slot.current(), original);
}

TEST(ScopedReplacementTest, NestedScopesAndReplacementsInsideComeBackToTheFirstValue) {
    Slot slot;
    {
        ScopedReplacement outer(slot, text("outer"));
        {
            ScopedReplacement inner(slot, text("inner"));
            // Replacing through the inner scope still restores "outer" when that scope ends, not
            // "inner".
            inner.replace(text("inner again"));
            EXPECT_EQ(*slot.current(), "inner again");
        }
        EXPECT_EQ(*slot.current(), "outer");
    }
    EXPECT_EQ(slot.current(), nullptr);  // empty before, empty after
}

TEST(ScopedReplacementTest, AGuardPutsBackWhatTheCodeUnderTestInstalled) {
    Replaceable<std::function<int()>> slot;
    slot.replace([] { return 1; });
    {
        // A guard given no value changes nothing at first. It records the current value so that
        // any replacement made inside the scope is undone.
        ScopedReplacement guard(slot);
        slot.replace([] { return 2; });  // as a launch step would
        EXPECT_EQ(slot.current()(), 2);
    }
    EXPECT_EQ(slot.current()(), 1);
}

TEST(ReplaceableTest, ReadersOnOtherThreadsAlwaysSeeAWholeValue) {
    Slot slot;
    slot.replace(text("0"));
    std::vector<std::thread> threads;
    for (int writer = 0; writer < 2; ++writer)
        threads.emplace_back([&slot, writer] {
            // Two writers replace the value 2000 times each while two readers read it. Every read
            // must be non-null and one of the three strings written.
            for (int i = 0; i < 2000; ++i) slot.replace(text(writer ? "odd" : "even"));
        });
    // One counter per reader, so the reader threads never write the same int.
    std::vector<int> wrong(2, 0);
    for (int reader = 0; reader < 2; ++reader)
        threads.emplace_back([&slot, &wrong, reader] {
            for (int i = 0; i < 2000; ++i) {
                auto value = slot.current();
                if (!value || (*value != "0" && *value != "odd" && *value != "even")) ++wrong[reader];
            }
        });
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(wrong, (std::vector<int>{0, 0}));
}

}  // namespace
}  // namespace foundation
