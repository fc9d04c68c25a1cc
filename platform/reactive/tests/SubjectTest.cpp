/*
 * Tests the delivery rules of the two subjects, through Recorder and plain sinks.
 * PassthroughSubject passes on only values sent while a subscriber is attached, and ends every
 * subscriber at its first completion, including ones that subscribe afterwards.
 * CurrentValueSubject also hands a new subscriber the value it holds. Two cases change the
 * subscriber list from inside a delivery.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Recorder.h"
#include "reactive/CurrentValueSubject.h"
#include "reactive/PassthroughSubject.h"

namespace reactive {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testsupport::Recorder;

TEST(PassthroughSubjectTest, DeliversOnlyValuesSentAfterSubscribing) {
    PassthroughSubject<int> subject;
    subject.send(1);
    Recorder<int> recorder(subject.publisher());
    subject.send(2);
    // The repeated value is delivered twice, because subjects do not filter out duplicates.
    subject.send(2);
    EXPECT_THAT(*recorder.values, ElementsAre(2, 2));
}

TEST(PassthroughSubjectTest, CompletionEndsEverySubscriptionAndLaterSubscribersFinishAtOnce) {
    PassthroughSubject<int> subject;
    Recorder<int> early(subject.publisher());
    subject.sendCompletion();
    // Both the value and the second completion come after the first completion, so neither may
    // reach any subscriber.
    subject.send(5);
    subject.sendCompletion();
    Recorder<int> late(subject.publisher());
    EXPECT_THAT(*early.values, IsEmpty());
    EXPECT_EQ(*early.completions, 1);
    EXPECT_THAT(*late.values, IsEmpty());
    EXPECT_EQ(*late.completions, 1);
}

TEST(PassthroughSubjectTest, CancelledSubscriptionGetsNoCompletion) {
    PassthroughSubject<int> subject;
    Recorder<int> recorder(subject.publisher());
    recorder.cancellable.cancel();
    subject.sendCompletion();
    EXPECT_EQ(*recorder.completions, 0);
}

TEST(PassthroughSubjectTest, SubscriberAddedDuringDeliveryStartsWithTheNextValue) {
    PassthroughSubject<int> subject;
    std::vector<int> late;
    AnyCancellable lateSubscription;
    auto first = subject.publisher().sink([&](int) {
        // The check keeps this to one late subscriber. It is made during send(1) and must miss the
        // 1; by send(2) the guard is already set.
        if (!lateSubscription) lateSubscription = subject.publisher().sink([&](int v) { late.push_back(v); });
    });
    subject.send(1);
    subject.send(2);
    EXPECT_THAT(late, ElementsAre(2));
}

TEST(PassthroughSubjectTest, SubscribersCancellingEachOtherDuringDeliveryIsSafe) {
    PassthroughSubject<int> subject;
    std::vector<std::string> log;
    CancellableSet subscriptions;
    for (int i = 0; i < 4; ++i) {
        subject.publisher()
            .sink([&, i](int v) {
                log.push_back(std::to_string(i) + ":" + std::to_string(v));
                // Subscriber 1 clears the set while value 1 is still being handed out, so
                // subscribers 2 and 3 get neither value and send(2) reaches no one.
                if (i == 1) subscriptions.clear();  // cancels everyone, itself included
            })
            .store(subscriptions);
    }
    subject.send(1);
    subject.send(2);
    EXPECT_THAT(log, ElementsAre("0:1", "1:1"));
}

TEST(CurrentValueSubjectTest, DeliversCurrentValueThenEverySentValue) {
    CurrentValueSubject<std::string> subject("a");
    subject.send("b");
    Recorder<std::string> recorder(subject.publisher());
    subject.send("c");
    subject.send("c");
    EXPECT_EQ(subject.value(), "c");
    // The "b" comes from the value held at subscribe time, not from the send that set it.
    EXPECT_THAT(*recorder.values, ElementsAre("b", "c", "c"));
}

TEST(CurrentValueSubjectTest, SubscriberAfterCompletionOnlyFinishes) {
    CurrentValueSubject<int> subject(1);
    subject.sendCompletion();
    Recorder<int> recorder(subject.publisher());
    // Once the subject has completed, the held value 1 is not delivered.
    EXPECT_THAT(*recorder.values, IsEmpty());
    EXPECT_EQ(*recorder.completions, 1);
}

}  // namespace
}  // namespace reactive
