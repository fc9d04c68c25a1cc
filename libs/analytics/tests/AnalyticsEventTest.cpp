/*
 * Checks that events compare and hash by their kind and all their fields, that only unique plain
 * events are one-shot, what key a one-shot event is stored under, and the order of the kinds.
 */
#include "analytics/AnalyticsEvent.h"

#include <gtest/gtest.h>

#include <unordered_set>
#include <vector>

namespace analytics {
namespace {

// Dereferences without a check, so it may only be given text that parses.
Decimal price(const char* text) {
    return *Decimal::parse(text);
}

// One fixed purchase in which only the transaction id and the amount vary, so each call differs
// from the default in just those fields.
AnalyticsEvent purchase(std::optional<std::string> transactionId = "t1", const char* amount = "4.99") {
    return AnalyticsEvent::purchase("premium", std::move(transactionId), {{"Plan", "year"}}, price(amount),
                                    PriceLocale{"en_US", "USD"});
}

TEST(AnalyticsEventTest, EqualWhenTheSameCaseWithEqualFields) {
    EXPECT_EQ(AnalyticsEvent::plain("Test Started", {{"Test", "astigmatism"}}),
              AnalyticsEvent::plain("Test Started", {{"Test", "astigmatism"}}));
    // Prices compare as decimal values.
    EXPECT_EQ(purchase("t1", "4.99"), purchase("t1", "4.990"));
    // Errors with the same domain, code, user info and message count as the same event.
    EXPECT_EQ(AnalyticsEvent::error(fundrel::Error{"net", 3, {{"url", "x"}}, "failed"}),
              AnalyticsEvent::error(fundrel::Error{"net", 3, {{"url", "x"}}, "failed"}));
}

// Each event differs from every other in exactly one respect; none may compare equal.
std::vector<AnalyticsEvent> distinctEvents() {
    // Covers each field of each kind: the unique flag, parameter values and keys, names, a missing
    // against an empty transaction id, the price, the locale and its currency, the product id, and
    // each error field including the message.
    return {
        AnalyticsEvent::plain("Test Started"),
        AnalyticsEvent::plain("Test Started", {}, true),
        AnalyticsEvent::plain("Test Started", {{"Test", "astigmatism"}}),
        AnalyticsEvent::plain("Test Started", {{"Test", "visual-field"}}),
        AnalyticsEvent::plain("Test Started", {{"Loss", "astigmatism"}}),
        AnalyticsEvent::plain("Test Finished"),
        purchase("t1"),
        purchase(std::nullopt),
        purchase("t2"),
        purchase(""),
        purchase("t1", "5.99"),
        AnalyticsEvent::purchase("premium", "t1", {{"Plan", "year"}}, price("4.99"),
                                 PriceLocale{"de_DE", "EUR"}),
        AnalyticsEvent::purchase("premium", "t1", {{"Plan", "year"}}, price("4.99"),
                                 PriceLocale{"en_US", {}}),
        AnalyticsEvent::purchase("premium", "t1", {}, price("4.99"), PriceLocale{"en_US", "USD"}),
        AnalyticsEvent::purchase("basic", "t1", {{"Plan", "year"}}, price("4.99"),
                                 PriceLocale{"en_US", "USD"}),
        AnalyticsEvent::error(fundrel::Error{"net", 3, {}, "failed"}),
        AnalyticsEvent::error(fundrel::Error{"net", 4, {}, "failed"}),
        AnalyticsEvent::error(fundrel::Error{"disk", 3, {}, "failed"}),
        AnalyticsEvent::error(fundrel::Error{"net", 3, {{"url", "x"}}, "failed"}),
        AnalyticsEvent::error(fundrel::Error{"net", 3, {{"url", "x"}}, "timed out"}),
    };
}

// Compares each event with every event, including itself, and collects all the hashes.
TEST(AnalyticsEventTest, DiffersInAnyCaseOrFieldAndHashesApart) {
    auto events = distinctEvents();
    std::unordered_set<std::size_t> hashes;
    for (std::size_t i = 0; i < events.size(); ++i) {
        hashes.insert(std::hash<AnalyticsEvent>{}(events[i]));
        for (std::size_t j = 0; j < events.size(); ++j) {
            // i == j checks reflexivity as well, so an operator that always returned false would
            // fail here.
            EXPECT_EQ(events[i] == events[j], i == j) << i << " vs " << j;
        }
    }
    // Not required by hashing in general, but a collision among these few would point at a field
    // left out of the hash.
    EXPECT_EQ(hashes.size(), events.size());
}

// The four inserts make two pairs of equal events, so only one of each pair is kept. That works
// only if equal events also hash alike.
TEST(AnalyticsEventTest, EqualEventsHashAlikeAndWorkAsSetKeys) {
    std::unordered_set<AnalyticsEvent> set;
    set.insert(purchase("t1", "4.99"));
    set.insert(purchase("t1", "4.990"));
    set.insert(AnalyticsEvent::plain("A", {{"k", "v"}}));
    set.insert(AnalyticsEvent::plain("A", {{"k", "v"}}));
    EXPECT_EQ(set.size(), 2u);
}

// A purchase or an error is never one-shot, whatever its content.
TEST(AnalyticsEventTest, OnlyUniquePlainEventsAreOneShot) {
    EXPECT_TRUE(AnalyticsEvent::plain("Tracking Permision", {}, true).isOneShot());
    EXPECT_FALSE(AnalyticsEvent::plain("Tracking Permision").isOneShot());
    EXPECT_FALSE(purchase().isOneShot());
    EXPECT_FALSE(AnalyticsEvent::error(fundrel::Error{"net", 1, {}, "failed"}).isOneShot());
}

// The key is the prefix and the name exactly as given: no trimming, no escaping, and no
// parameters. An empty name gives the bare prefix.
TEST(AnalyticsEventTest, OneShotKeyIsThePrefixAndTheNameUnchanged) {
    EXPECT_EQ(AnalyticsEvent::plain("Tracking Permision", {{"Action", "Allowed"}}, true).oneShotKey(),
              "disposable_event_Tracking Permision");
    EXPECT_EQ(AnalyticsEvent::plain("").oneShotKey(), "disposable_event_");
    // Only a plain event has a key.
    EXPECT_EQ(purchase().oneShotKey(), std::nullopt);
}

// The indexes 0, 1 and 2 follow the order of the variant's alternatives: plain, purchase, error.
TEST(AnalyticsEventTest, CaseIndexFollowsTheCaseOrder) {
    EXPECT_EQ(AnalyticsEvent::plain("x").caseIndex(), 0u);
    EXPECT_EQ(purchase().caseIndex(), 1u);
    EXPECT_EQ(AnalyticsEvent::error(fundrel::Error{}).caseIndex(), 2u);
}

}  // namespace
}  // namespace analytics
