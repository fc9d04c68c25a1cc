/*
 * Tests the backend-driven client and the constant client. A fake backend is placed in the backend
 * slot, and the main queue runs only when a test flushes it. Each test therefore decides exactly
 * when fetches complete and when queued main-queue work runs. The cases cover the first delivery,
 * values active at setup, successful and failed fetches, failed decoding, activations, repeated
 * setup, work arriving after the service is gone, and the backend being kept after first use.
 */
#include "remote_settings/FirebaseRemoteService.h"

#include <gtest/gtest.h>

#include "FakeRemoteConfig.h"
#include "TestSettings.h"
#include "foundation/ApplicationNotifications.h"
#include "foundation/NotificationCenter.h"
#include "foundation/ScopedReplacement.h"
#include "testsupport/ManualMainQueue.h"

namespace remote_settings {
namespace {

using services::RemoteConfigFetchAndActivateStatus;
using services::RemoteConfigFetchStatus;

class FirebaseRemoteServiceTest : public testing::Test {
protected:
    // The service hears this on the main queue, so its fetch starts only at the next flush.
    static void becomeActive() {
        foundation::NotificationCenter::defaultCenter().post(
            foundation::applicationDidBecomeActiveNotification);
    }

    // asPublisher delivers on the main queue, so nothing reaches received until a flush. The
    // subscription lives in the fixture's cancellables.
    template <class Settings>
    void record(const RemoteSettingsClient<Settings>& client, std::vector<Settings>& received) {
        client.asPublisher()
            .sink([&received](const Settings& s) { received.push_back(s); })
            .store(cancellables);
    }

    testsupport::ManualMainQueue main;
    std::shared_ptr<FakeRemoteConfig> remote = std::make_shared<FakeRemoteConfig>();
    // RemoteConfig::remoteConfig() finds the fake through this replacement.
    foundation::ScopedReplacement<std::shared_ptr<services::RemoteConfig>> remoteConfig{
        services::RemoteConfig::slot(), remote};
    reactive::CancellableSet cancellables;
};

// With no fetch yet, apply produces nothing, so the default value is the only delivery, and it
// arrives on the flush.
TEST_F(FirebaseRemoteServiceTest, BeforeAnyFetchSetupPublishesNothingNew) {
    auto client = RemoteSettingsClient<TestSettings>::firebase(TestSettings{});
    std::vector<TestSettings> received;
    record(client, received);
    EXPECT_TRUE(received.empty()) << "the current value arrives later, on the main queue";

    client.setup();
    // setup passes the hour-long minimum interval, and its one fetch waits in the fake.
    EXPECT_EQ(remote->settings.minimumFetchInterval, 3600.0);
    EXPECT_EQ(remote->fetchCount, 1);
    main.flush();
    EXPECT_EQ(received, std::vector<TestSettings>{TestSettings{}});
    EXPECT_EQ(client.value(), TestSettings{});
}

// A success status with entries lets the apply inside setup decode at once, without a flush or a
// completed fetch.
TEST_F(FirebaseRemoteServiceTest, SetupUsesValuesActivatedInAnEarlierRunAtOnce) {
    remote->status = RemoteConfigFetchStatus::success;
    remote->entries = {{"source", "remote"}, {"user_cohort", "b"}};
    auto client = RemoteSettingsClient<TestSettings>::firebase(TestSettings{});
    client.setup();
    EXPECT_EQ(client.value().source, "remote");
    // operator[] reads one member of the current value.
    EXPECT_EQ(client[&TestSettings::userCohort], "b");
}

TEST_F(FirebaseRemoteServiceTest, ASuccessfulFetchAppliesOnTheMainQueue) {
    // Both success results must schedule an apply. Each pass builds a new client against the same
    // fake and completes the fetch that its own setup queued.
    for (auto result : {RemoteConfigFetchAndActivateStatus::successFetchedFromRemote,
                        RemoteConfigFetchAndActivateStatus::successUsingPreFetchedData}) {
        remote->status = RemoteConfigFetchStatus::noFetchYet;
        remote->entries.clear();
        auto client = RemoteSettingsClient<TestSettings>::firebase(TestSettings{});
        client.setup();

        remote->status = RemoteConfigFetchStatus::success;
        // " 12 " is trimmed and read as the integer 12. The empty label converts to nothing, so
        // that key is left out and the label keeps its default.
        remote->entries = {{"source", "remote"}, {"user_cohort", "none"}, {"limit", " 12 "}, {"label", ""}};
        remote->completeFetch(result);
        // The completion only queues apply on the main queue; the value changes on the flush.
        EXPECT_EQ(client.value(), TestSettings{}) << "applied on the main queue, not on the backend's thread";
        main.flush();
        TestSettings expected;
        expected.source = "remote";
        expected.limit = 12;
        EXPECT_EQ(client.value(), expected);
    }
}

TEST_F(FirebaseRemoteServiceTest, AFailedFetchSchedulesNothingAndKeepsTheValue) {
    auto client = RemoteSettingsClient<TestSettings>::firebase(TestSettings{});
    client.setup();
    main.flush();
    remote->status = RemoteConfigFetchStatus::failure;
    remote->entries = {{"source", "remote"}};
    remote->completeFetch(RemoteConfigFetchAndActivateStatus::error);
    // The error status returns before anything is queued, so even the completion leaves the main
    // queue empty.
    EXPECT_TRUE(main.queue->empty());
    EXPECT_EQ(client.value(), TestSettings{});
}

TEST_F(FirebaseRemoteServiceTest, AFailedDecodingKeepsTheLastValueUntilDataDecodesAgain) {
    remote->status = RemoteConfigFetchStatus::success;
    remote->entries = {{"limit", "5"}};
    auto client = RemoteSettingsClient<StrictSettings>::firebase(StrictSettings{});
    client.setup();
    ASSERT_EQ(client.value().limit, 5);

    // "ten" stays text, the strict type throws while decoding it, and apply keeps 5.
    remote->entries = {{"limit", "ten"}};
    remote->completeFetch(RemoteConfigFetchAndActivateStatus::successFetchedFromRemote);
    main.flush();
    EXPECT_EQ(client.value().limit, 5);

    // The setup fetch was used above, so this activation starts the next fetch, which completes
    // with 7.
    becomeActive();
    main.flush();
    remote->entries = {{"limit", "7"}};
    remote->completeFetch(RemoteConfigFetchAndActivateStatus::successFetchedFromRemote);
    main.flush();
    EXPECT_EQ(client.value().limit, 7);
}

TEST_F(FirebaseRemoteServiceTest, EveryActivationFetchesAndRepublishesEvenAnEqualValue) {
    remote->status = RemoteConfigFetchStatus::success;
    remote->entries = {{"user_cohort", "a"}};
    auto client = RemoteSettingsClient<TestSettings>::firebase(TestSettings{});
    client.setup();
    std::vector<TestSettings> received;
    record(client, received);
    remote->completeFetch(RemoteConfigFetchAndActivateStatus::successFetchedFromRemote);
    main.flush();
    // The first delivery is the value current at subscription; the second comes from the completed
    // fetch.
    ASSERT_EQ(received.size(), 2u);  // the current value, then the applied one

    becomeActive();
    // The activation reaches the service on the main queue, so the second fetch waits for the
    // flush.
    EXPECT_EQ(remote->fetchCount, 1) << "the activation is handled on the main queue";
    main.flush();
    EXPECT_EQ(remote->fetchCount, 2);
    remote->completeFetch(RemoteConfigFetchAndActivateStatus::successUsingPreFetchedData);
    main.flush();
    ASSERT_EQ(received.size(), 3u);
    // An unchanged value is published again, making three deliveries.
    EXPECT_EQ(received.back().userCohort, "a");
}

TEST_F(FirebaseRemoteServiceTest, EachSetupAddsAnActivationSubscriptionAndAFetch) {
    auto client = RemoteSettingsClient<TestSettings>::firebase(TestSettings{});
    client.setup();
    client.setup();
    EXPECT_EQ(remote->fetchCount, 2);
    becomeActive();
    main.flush();
    // Two setups make two subscriptions, so one activation fetches twice: 2 + 2 = 4.
    EXPECT_EQ(remote->fetchCount, 4);
}

// Leaving the block drops the client, the service's only owner. The queued activation and the late
// completion then find no service through their weak references, so no new fetch and no apply
// happen.
TEST_F(FirebaseRemoteServiceTest, OnceTheServiceIsGoneLateCompletionsAndActivationsDoNothing) {
    {
        auto client = RemoteSettingsClient<TestSettings>::firebase(TestSettings{});
        client.setup();
        becomeActive();  // delivery is queued while the client still lives
    }
    remote->status = RemoteConfigFetchStatus::success;
    remote->completeFetch(RemoteConfigFetchAndActivateStatus::successFetchedFromRemote);
    main.flush();
    becomeActive();
    main.flush();
    EXPECT_EQ(remote->fetchCount, 1);
}

// remoteConfig() keeps the first backend it got, so the activation fetch still goes to the old
// fake: 1 + 1.
TEST_F(FirebaseRemoteServiceTest, TheBackendIsTakenOnFirstUseAndKept) {
    auto client = RemoteSettingsClient<TestSettings>::firebase(TestSettings{});
    client.setup();
    auto other = std::make_shared<FakeRemoteConfig>();
    remoteConfig.replace(other);
    becomeActive();
    main.flush();
    EXPECT_EQ(remote->fetchCount, 2);
    EXPECT_EQ(other->fetchCount, 0);
}

// setup does nothing and touches no backend. Every subscriber gets the value once, on the flush,
// and then completion.
TEST(ConstantRemoteSettings, OffersItsValueOnceToEachSubscriberOnTheMainQueue) {
    testsupport::ManualMainQueue main;
    auto other = std::make_shared<FakeRemoteConfig>();
    foundation::ScopedReplacement remoteConfig(services::RemoteConfig::slot(), other);
    TestSettings value;
    value.userCohort = "fixed";
    auto client = RemoteSettingsClient<TestSettings>::constant(value);
    client.setup();
    EXPECT_EQ(other->fetchCount, 0);
    EXPECT_EQ(client.value(), value);

    for (int subscriber = 0; subscriber < 2; ++subscriber) {
        std::vector<TestSettings> received;
        bool finished = false;
        // The sink takes the completion handler first and the value handler second.
        auto subscription = client.asPublisher().sink([&] { finished = true; },
                                                      [&](const TestSettings& s) { received.push_back(s); });
        EXPECT_TRUE(received.empty());
        main.flush();
        EXPECT_EQ(received, std::vector<TestSettings>{value});
        EXPECT_TRUE(finished);
    }
}

}  // namespace
}  // namespace remote_settings
