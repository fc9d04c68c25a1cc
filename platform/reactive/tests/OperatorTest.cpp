/*
 * Tests each AnyPublisher operator on subjects and published properties. It covers transformation,
 * filtering, consecutive-duplicate removal, per-subscription operator state, dropFirst counts,
 * Just, cancellation through a chain, and assign into a weakly held object.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Recorder.h"
#include "reactive/Just.h"
#include "reactive/PassthroughSubject.h"
#include "reactive/Published.h"

namespace reactive {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testsupport::Recorder;

TEST(OperatorTest, MapTransformsEveryValueAndPassesCompletion) {
    PassthroughSubject<int> subject;
    Recorder<std::string> recorder(subject.publisher().map([](int v) { return std::to_string(v * 10); }));
    subject.send(1);
    subject.send(2);
    subject.sendCompletion();
    EXPECT_THAT(*recorder.values, ElementsAre("10", "20"));
    EXPECT_EQ(*recorder.completions, 1);
}

TEST(OperatorTest, FilterKeepsOnlyMatchingValues) {
    PassthroughSubject<int> subject;
    Recorder<int> recorder(subject.publisher().filter([](int v) { return v % 2 == 0; }));
    for (int v : {1, 2, 3, 4, 4}) subject.send(v);
    EXPECT_THAT(*recorder.values, ElementsAre(2, 4, 4));
}

TEST(OperatorTest, CompactMapDropsEmptyResults) {
    PassthroughSubject<std::string> subject;
    Recorder<int> recorder(subject.publisher().compactMap([](const std::string& s) -> std::optional<int> {
        if (s.empty() || s.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
        return std::stoi(s);
    }));
    // The empty string and "x" map to nullopt and are dropped.
    for (const char* s : {"1", "x", "", "23"}) subject.send(s);
    EXPECT_THAT(*recorder.values, ElementsAre(1, 23));
}

TEST(OperatorTest, RemoveDuplicatesDropsOnlyConsecutiveRepeats) {
    PassthroughSubject<int> subject;
    Recorder<int> recorder(subject.publisher().removeDuplicates());
    // Only runs are removed: the 1 after the 2s differs from the last passed value 2, so it passes
    // again.
    for (int v : {1, 1, 2, 2, 2, 1, 3, 3}) subject.send(v);
    EXPECT_THAT(*recorder.values, ElementsAre(1, 2, 1, 3));
}

TEST(OperatorTest, RemoveDuplicatesTakesACustomEquality) {
    PassthroughSubject<int> subject;
    Recorder<int> recorder(
        subject.publisher().removeDuplicates([](int a, int b) { return a / 10 == b / 10; }));
    // With equality by tens, 15 matches 11 and 29 matches 21, so both are dropped; the final 11
    // differs from 21 and passes.
    for (int v : {11, 15, 21, 29, 11}) subject.send(v);
    EXPECT_THAT(*recorder.values, ElementsAre(11, 21, 11));
}

TEST(OperatorTest, StatefulOperatorsKeepSeparateStatePerSubscription) {
    PassthroughSubject<int> subject;
    auto deduplicated = subject.publisher().removeDuplicates();
    auto skipping = subject.publisher().dropFirst(2);
    Recorder<int> firstDedup(deduplicated);
    Recorder<int> firstSkip(skipping);
    subject.send(1);
    subject.send(2);
    // Subscribed after 1 and 2 were sent, these get fresh state: secondDedup's last value is empty
    // and secondSkip's counter is back at 2.
    Recorder<int> secondDedup(deduplicated);
    Recorder<int> secondSkip(skipping);
    subject.send(2);
    subject.send(3);
    subject.send(4);
    // firstDedup drops the second 2 because its last value is 2, while secondDedup had none and
    // takes it. firstSkip spent its counter on 1 and 2, and secondSkip spent its counter on 2 and
    // 3.
    EXPECT_THAT(*firstDedup.values, ElementsAre(1, 2, 3, 4));
    EXPECT_THAT(*secondDedup.values, ElementsAre(2, 3, 4));
    EXPECT_THAT(*firstSkip.values, ElementsAre(2, 3, 4));
    EXPECT_THAT(*secondSkip.values, ElementsAre(4));
}

TEST(OperatorTest, DropFirstSkipsThePublishedCurrentValue) {
    Published<int> property(1);
    // The property's current value 1, delivered at subscription, uses up the single drop.
    Recorder<int> recorder(property.publisher().dropFirst());
    EXPECT_THAT(*recorder.values, IsEmpty());
    // Published still sends equal values, and dropFirst does not compare values, so this 1
    // arrives.
    property = 1;
    property = 2;
    EXPECT_THAT(*recorder.values, ElementsAre(1, 2));
}

TEST(OperatorTest, DropFirstOfZeroPassesEverything) {
    PassthroughSubject<int> subject;
    Recorder<int> recorder(subject.publisher().dropFirst(0));
    subject.send(1);
    EXPECT_THAT(*recorder.values, ElementsAre(1));
}

TEST(OperatorTest, JustEmitsOneValueThenFinishes) {
    // Just emits and finishes inside subscribe, so the mapped 5 and the completion are already
    // recorded.
    Recorder<int> recorder(Just(4).map([](int v) { return v + 1; }));
    EXPECT_THAT(*recorder.values, ElementsAre(5));
    EXPECT_EQ(*recorder.completions, 1);
}

TEST(OperatorTest, ChainedOperatorsCancelUpstream) {
    PassthroughSubject<int> subject;
    Recorder<int> recorder(
        subject.publisher().map([](int v) { return v * 2; }).filter([](int v) { return v > 2; }));
    subject.send(2);
    // The cancellable comes from the subject through map and filter, so cancelling removes the
    // subscriber at the subject itself.
    recorder.cancellable.cancel();
    subject.send(3);
    EXPECT_THAT(*recorder.values, ElementsAre(4));
}

struct Target {
    int count = 0;
    std::string text;
};

TEST(AssignTest, WritesEachValueIntoTheMember) {
    Published<int> property(1);
    auto target = std::make_shared<Target>();
    auto subscription = property.publisher().assign(&Target::count, std::weak_ptr<Target>(target));
    // assign subscribes through sink, and Published delivers its current value at once, so the
    // member is already 1.
    EXPECT_EQ(target->count, 1);
    property = 9;
    EXPECT_EQ(target->count, 9);
}

TEST(AssignTest, HoldsTheTargetWeakly) {
    PassthroughSubject<std::string> subject;
    auto target = std::make_shared<Target>();
    std::weak_ptr<Target> weak = target;
    auto subscription = subject.publisher().assign(&Target::text, weak);
    subject.send("a");
    EXPECT_EQ(target->text, "a");
    target.reset();
    EXPECT_TRUE(weak.expired());
    subject.send("b");  // the target is gone; nothing to write, nothing to crash
}

}  // namespace
}  // namespace reactive
