/*
 * Exercises combineLatest with subjects and published properties. It checks when the first tuple
 * appears, how later values update it, when the stream finishes, and that cancelling detaches
 * every source.
 */
#include "reactive/CombineLatest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "Recorder.h"
#include "reactive/PassthroughSubject.h"
#include "reactive/Published.h"

namespace reactive {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testsupport::Recorder;

TEST(CombineLatestTest, FirstEmissionWaitsUntilEverySourceHasAValue) {
    PassthroughSubject<int> numbers;
    PassthroughSubject<std::string> words;
    Recorder<std::tuple<int, std::string>> recorder(combineLatest(numbers.publisher(), words.publisher()));
    numbers.send(1);
    numbers.send(2);
    // Only numbers has a value so far; its 1 is overwritten by 2 without any emission.
    EXPECT_THAT(*recorder.values, IsEmpty());
    words.send("a");
    numbers.send(3);
    words.send("b");
    EXPECT_THAT(*recorder.values, ElementsAre(std::tuple(2, "a"), std::tuple(3, "a"), std::tuple(3, "b")));
}

TEST(CombineLatestTest, TwoPublishedPropertiesGiveOnePairAtOnce) {
    Published<bool> music(true);
    Published<bool> effects(false);
    // Each Published source delivers its current value while being subscribed, so the pair (true,
    // false) exists before any assignment.
    Recorder<std::tuple<bool, bool>> recorder(combineLatest(music.publisher(), effects.publisher()));
    EXPECT_THAT(*recorder.values, ElementsAre(std::tuple(true, false)));
    effects = true;
    EXPECT_THAT(*recorder.values, ElementsAre(std::tuple(true, false), std::tuple(true, true)));
}

TEST(CombineLatestTest, ThreeSources) {
    Published<int> a(1);
    Published<int> b(2);
    PassthroughSubject<char> c;
    Recorder<std::tuple<int, int, char>> recorder(combineLatest(a.publisher(), b.publisher(), c.publisher()));
    // a and b gave 1 and 2 at subscription, but the passthrough c has no value yet.
    EXPECT_THAT(*recorder.values, IsEmpty());
    c.send('x');
    a = 5;
    EXPECT_THAT(*recorder.values, ElementsAre(std::tuple(1, 2, 'x'), std::tuple(5, 2, 'x')));
}

TEST(CombineLatestTest, FinishesOnlyWhenEverySourceHasFinished) {
    PassthroughSubject<int> first;
    PassthroughSubject<int> second;
    Recorder<std::tuple<int, int>> recorder(combineLatest(first.publisher(), second.publisher()));
    first.send(1);
    second.send(2);
    first.sendCompletion();
    // One of the two sources has finished, so the finish count is 1, below 2.
    EXPECT_EQ(*recorder.completions, 0);
    // A finished source keeps its last value, so second's 3 still pairs with first's 1.
    second.send(3);
    second.sendCompletion();
    EXPECT_EQ(*recorder.completions, 1);
    EXPECT_THAT(*recorder.values, ElementsAre(std::tuple(1, 2), std::tuple(1, 3)));
}

TEST(CombineLatestTest, CancellingStopsEverySource) {
    PassthroughSubject<int> first;
    PassthroughSubject<int> second;
    Recorder<std::tuple<int, int>> recorder(combineLatest(first.publisher(), second.publisher()));
    first.send(1);
    second.send(1);
    // Cancelling clears both source subscriptions, so the later sends reach no slot.
    recorder.cancellable.cancel();
    first.send(2);
    second.send(2);
    EXPECT_THAT(*recorder.values, ElementsAre(std::tuple(1, 1)));
}

}  // namespace
}  // namespace reactive
