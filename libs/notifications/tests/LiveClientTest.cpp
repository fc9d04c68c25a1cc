/*
 * Tests the live client against the fake centre and the recording registrar, each installed in its
 * global slot for the length of a test, with a manual main queue and user defaults kept in a
 * temporary folder. makeClient builds a client and records every delegate event. activate posts an
 * activation, flushes so that the settings request is made, answers it, and flushes again so that
 * update runs. Each test then checks the centre's call log, the stored raw value and the granted
 * flags that were announced.
 */
#include "notifications/LiveClient.h"

#include <gtest/gtest.h>

#include "FakeNotificationCenter.h"
#include "foundation/ApplicationNotifications.h"
#include "foundation/NotificationCenter.h"
#include "foundation/ScopedReplacement.h"
#include "notifications/NotificationsClient.h"
#include "testsupport/ManualMainQueue.h"
#include "testsupport/TemporaryFolder.h"

namespace notifications {
namespace {

using services::NotificationAuthorizationStatus;

class LiveClientTest : public testing::Test {
protected:
    NotificationsClient makeClient() {
        auto client = NotificationsClient::live(defaults);
        // The subscription goes into the fixture's cancellables, so events keep being recorded
        // after makeClient returns.
        client.delegate.sink([this](const DelegateEvent& event) { events.push_back(event); })
            .store(cancellables);
        return client;
    }

    static void becomeActive() {
        // Posting happens at once, but the client receives the activation on the main queue, so
        // refresh runs only after a flush.
        foundation::NotificationCenter::defaultCenter().post(
            foundation::applicationDidBecomeActiveNotification);
    }

    // One activation whose settings request the centre answers with `status`.
    void activate(NotificationAuthorizationStatus status) {
        becomeActive();
        // The first flush delivers the activation, so refresh asks for settings; the second flush
        // runs the update that the settings answer posted.
        main.flush();
        center->answerSettings(status);
        main.flush();
    }

    std::vector<bool> grantedEvents() const {
        // Keeps only authorization-change events, in order, as their granted flags.
        std::vector<bool> granted;
        for (const auto& event : events) {
            if (auto* change = std::get_if<DidChangeAuthorization>(&event))
                granted.push_back(change->granted);
        }
        return granted;
    }

    std::optional<std::string> stored() const { return defaults->getString(LiveClient::statusKey); }

    testsupport::TemporaryFolder folder;
    testsupport::ManualMainQueue main;
    // Declared after folder, so the folder exists when the defaults path is built from it.
    std::shared_ptr<foundation::UserDefaults> defaults =
        std::make_shared<foundation::UserDefaults>(folder / "user-defaults.json");
    std::shared_ptr<FakeNotificationCenter> center = std::make_shared<FakeNotificationCenter>();
    std::shared_ptr<RecordingRegistrar> registrar = std::make_shared<RecordingRegistrar>();
    // Replaces the slot's value for the fixture's lifetime, so the live client's constructor picks
    // up the fake centre.
    foundation::ScopedReplacement<std::shared_ptr<services::UserNotificationCenter>> installedCenter_{
        services::UserNotificationCenter::slot(), center};
    foundation::ScopedReplacement<std::shared_ptr<services::RemoteNotificationRegistrar>> installedRegistrar_{
        services::RemoteNotificationRegistrar::slot(), registrar};
    std::vector<DelegateEvent> events;
    reactive::CancellableSet cancellables;
};

TEST_F(LiveClientTest, StartingMakesItTheDelegateAndRefreshesNothingUntilAnActivation) {
    auto client = makeClient();
    // Building and starting make exactly one call on the centre; no settings are read before an
    // activation.
    EXPECT_EQ(center->calls, std::vector<std::string>{"setDelegate"});
    EXPECT_FALSE(center->delegate.expired());
    // A flush with no activation still asks the centre nothing.
    main.flush();
    EXPECT_EQ(center->calls.size(), 1u);
    becomeActive();
    main.flush();
    EXPECT_EQ(center->calls.back(), "getNotificationSettings");
}

TEST_F(LiveClientTest, AFirstActivationThatFindsNothingDeterminedWritesNothing) {
    auto client = makeClient();
    activate(NotificationAuthorizationStatus::notDetermined);
    // notDetermined equals what a missing key reads as, so update returns early and nothing is
    // stored or sent.
    EXPECT_FALSE(defaults->contains(LiveClient::statusKey));
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(client.authorizationStatus(), AuthorizationStatus::notDetermined);
}

TEST_F(LiveClientTest, AChangedStatusIsStoredAndAnnouncedOnce) {
    // Seeded so that the first authorized answer is a change.
    defaults->setString(LiveClient::statusKey, "denied");
    auto client = makeClient();
    activate(NotificationAuthorizationStatus::authorized);
    EXPECT_EQ(stored(), "authorized");
    EXPECT_EQ(grantedEvents(), std::vector<bool>{true});
    // A second identical answer matches the stored value and is dropped.
    activate(NotificationAuthorizationStatus::authorized);
    EXPECT_EQ(grantedEvents(), std::vector<bool>{true});
    EXPECT_EQ(client.authorizationStatus(), AuthorizationStatus::authorized);
}

TEST_F(LiveClientTest, TheSystemsStatusesMapToThree) {
    // Rows are answered in order, and each event follows from the row before it: denied after
    // notDetermined gives false, then authorized true, provisional as denied false, authorized
    // true, ephemeral as denied false, and notDetermined false because it is not authorized.
    const std::pair<NotificationAuthorizationStatus, const char*> table[] = {
        {NotificationAuthorizationStatus::denied, "denied"},
        {NotificationAuthorizationStatus::authorized, "authorized"},
        {NotificationAuthorizationStatus::provisional, "denied"},
        {NotificationAuthorizationStatus::authorized, "authorized"},
        {NotificationAuthorizationStatus::ephemeral, "denied"},
        {NotificationAuthorizationStatus::notDetermined, "notDetermined"},
    };
    auto client = makeClient();
    for (const auto& [system, expected] : table) {
        activate(system);
        EXPECT_EQ(stored(), expected) << static_cast<int>(system);
    }
    EXPECT_EQ(grantedEvents(), (std::vector<bool>{false, true, false, true, false, false}));
}

TEST_F(LiveClientTest, AStoredTextThatIsNoStatusReadsAsNotDetermined) {
    auto client = makeClient();
    for (const char* text : {"Authorized", "", "granted"}) {
        defaults->setString(LiveClient::statusKey, text);
        EXPECT_EQ(client.authorizationStatus(), AuthorizationStatus::notDetermined) << text;
    }
    // An integer under the key also reads as notDetermined: either getString gives nothing, or its
    // text fails to parse, and both paths fall back.
    defaults->setInteger(LiveClient::statusKey, 2);
    EXPECT_EQ(client.authorizationStatus(), AuthorizationStatus::notDetermined);
}

TEST_F(LiveClientTest, AuthorizeStoresTheAnswerAndCompletesOnTheMainQueue) {
    for (bool granted : {true, false}) {
        // Both rounds share the defaults, so the second round's denial is a change from the first
        // round's stored "authorized" and is announced.
        auto client = makeClient();
        std::optional<bool> answer;
        const int registrationsBefore = registrar->registrations;
        client.authorize(services::NotificationAuthorizationOptions::alert, [&](bool g) { answer = g; });
        // This flush runs the registration that authorize posted, before any answer exists.
        main.flush();
        EXPECT_EQ(registrar->registrations, registrationsBefore + 1) << "registered whatever the answer";

        // The fake runs the completion at once, and that completion only posts to the main queue.
        center->answerAuthorization(granted);
        EXPECT_FALSE(answer) << "the completion waits for the main queue";
        main.flush();
        EXPECT_EQ(answer, granted);
        EXPECT_EQ(stored(), granted ? "authorized" : "denied");
    }
    EXPECT_EQ(grantedEvents(), (std::vector<bool>{true, false}));
}

TEST_F(LiveClientTest, ScheduleHandsTheCentresErrorOnOnTheMainQueue) {
    auto client = makeClient();
    std::vector<std::optional<services::NotificationError>> results;
    services::NotificationRequest request{"check", {"Title", "", "Body", std::nullopt}, std::nullopt};
    client.schedule(request, [&](auto error) { results.push_back(error); });
    client.schedule(request, [&](auto error) { results.push_back(error); });
    // The request reaches the centre unchanged.
    EXPECT_EQ(center->added.front(), request);
    center->answerAdd(std::nullopt);
    // Answers follow request order, so the first completion gets no error and the second gets
    // "full".
    center->answerAdd(services::NotificationError{"full"});
    // Both completions are still waiting on the main queue.
    EXPECT_TRUE(results.empty());
    main.flush();
    ASSERT_EQ(results.size(), 2u);
    EXPECT_FALSE(results[0]);
    EXPECT_EQ(results[1], services::NotificationError{"full"});
}

TEST_F(LiveClientTest, CancellingRemovesDeliveredBeforePending) {
    auto client = makeClient();
    client.cancelRequests();
    // Delivered notifications are removed before pending requests.
    EXPECT_EQ(center->calls, (std::vector<std::string>{"setDelegate", "removeAllDeliveredNotifications",
                                                       "removeAllPendingNotificationRequests"}));
}

TEST_F(LiveClientTest, DelegateCallsArrivePassedOnWithTheCentresOwnCompletions) {
    auto client = makeClient();
    auto delegate = center->delegate.lock();
    ASSERT_TRUE(delegate);
    services::Notification notification{1'800'000'000.0,
                                        {"check", {"Title", "", "Body", std::nullopt}, std::nullopt}};

    std::optional<services::NotificationPresentationOptions> presented;
    bool handled = false;
    // Called directly on the delegate, as the centre would call it; each call becomes one event at
    // once.
    delegate->willPresent(notification, [&](services::NotificationPresentationOptions o) { presented = o; });
    delegate->didReceive({notification, services::NotificationResponse::defaultActionIdentifier},
                         [&] { handled = true; });
    delegate->openSettings(std::nullopt);
    ASSERT_EQ(events.size(), 3u);
    EXPECT_FALSE(presented) << "the library never calls the completions itself";
    EXPECT_FALSE(handled);

    auto& willPresent = std::get<WillPresent>(events[0]);
    EXPECT_EQ(willPresent.notification, notification);
    // Calling the passed-on completion reaches the test's own closure, which shows it is the same
    // completion and not a wrapper that was already called.
    willPresent.completion(services::NotificationPresentationOptions::banner);
    EXPECT_EQ(presented, services::NotificationPresentationOptions::banner);
    auto& didReceive = std::get<DidReceive>(events[1]);
    // defaultActionIdentifier carries the text "default".
    EXPECT_EQ(didReceive.response.actionIdentifier, "default");
    didReceive.completionHandler();
    EXPECT_TRUE(handled);
    EXPECT_FALSE(std::get<OpenSettings>(events[2]).notification);
}

TEST_F(LiveClientTest, OnceTheClientIsGoneActivationsAndLateAnswersChangeNothing) {
    std::optional<bool> answer;
    {
        auto client = makeClient();
        // When this record goes, the LiveClient is destroyed while its authorization is still
        // pending, as the expired delegate below confirms.
        client.authorize(services::NotificationAuthorizationOptions::alert, [&](bool g) { answer = g; });
    }
    EXPECT_TRUE(center->delegate.expired());
    // The late answer finds no client, so no status is stored, but the caller's completion is
    // still posted and run.
    center->answerAuthorization(true);
    main.flush();
    EXPECT_EQ(answer, true) << "the caller still hears the answer";
    EXPECT_FALSE(stored());
    // The activation subscription went with the client, so no settings request is made.
    becomeActive();
    main.flush();
    EXPECT_TRUE(center->settingsRequests.empty());
    EXPECT_TRUE(events.empty());
}

}  // namespace
}  // namespace notifications
