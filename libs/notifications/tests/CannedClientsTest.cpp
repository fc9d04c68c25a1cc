/*
 * Tests the canned authorized and denied clients, and the raw-value conversions of
 * AuthorizationStatus. A table runs the same checks on both clients: the same object on each call,
 * a fixed status, an event before the completion on authorize, and an immediate success on
 * schedule.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "notifications/NotificationsClient.h"

namespace notifications {
namespace {

struct CannedCase {
    const char* name;
    // Points to the static accessor, which is called twice so the two returned addresses can be
    // compared.
    const NotificationsClient& (*client)();
    AuthorizationStatus status;
    bool granted;
};

TEST(CannedClients, AnswerAtOnceAndAnnounceTheAnswerBeforeCompleting) {
    const CannedCase cases[] = {
        {"authorized", &NotificationsClient::authorized, AuthorizationStatus::authorized, true},
        {"denied", &NotificationsClient::denied, AuthorizationStatus::denied, false},
    };
    for (const auto& c : cases) {
        const auto& client = c.client();
        EXPECT_EQ(&client, &c.client()) << c.name << ": built once and shared";
        EXPECT_EQ(client.authorizationStatus(), c.status) << c.name;

        std::vector<std::string> order;
        // Kept in a local so the sink stays attached through authorize; std::get assumes the only
        // event sent is DidChangeAuthorization.
        auto subscription = client.delegate.sink([&](const DelegateEvent& event) {
            order.push_back("event " + std::to_string(std::get<DidChangeAuthorization>(event).granted));
        });
        client.authorize(services::NotificationAuthorizationOptions::alert,
                         [&](bool granted) { order.push_back("completion " + std::to_string(granted)); });
        const std::string g = std::to_string(c.granted);
        // std::to_string of a bool gives 1 or 0, so the authorized case expects "event 1" and then
        // "completion 1".
        EXPECT_EQ(order, (std::vector<std::string>{"event " + g, "completion " + g})) << c.name;

        // The outer optional records whether the completion ran, the inner one the error it
        // received.
        std::optional<std::optional<services::NotificationError>> scheduled;
        client.schedule(services::NotificationRequest{"x", {}, std::nullopt},
                        [&](auto error) { scheduled = error; });
        ASSERT_TRUE(scheduled) << c.name;
        EXPECT_FALSE(*scheduled) << c.name << ": scheduling always succeeds";
        // The canned cancel does nothing; the call only has to be callable without failing.
        client.cancelRequests();
    }
}

TEST(CannedClients, EachHasItsOwnDelegateStream) {
    int authorizedEvents = 0;
    auto subscription =
        NotificationsClient::authorized().delegate.sink([&](const DelegateEvent&) { ++authorizedEvents; });
    // A null completion is allowed, since the canned authorize checks it before calling. The
    // denied client's event must not reach the authorized client's subscriber.
    NotificationsClient::denied().authorize(services::NotificationAuthorizationOptions::alert, nullptr);
    EXPECT_EQ(authorizedEvents, 0);
}

TEST(AuthorizationStatusRawValues, RoundTripExactlyAndRejectEverythingElse) {
    for (auto status :
         {AuthorizationStatus::notDetermined, AuthorizationStatus::denied, AuthorizationStatus::authorized}) {
        EXPECT_EQ(authorizationStatusFromRawValue(rawValue(status)), status);
    }
    EXPECT_EQ(rawValue(AuthorizationStatus::notDetermined), "notDetermined");
    // Wrong case, a trailing space, empty text and a number written as text all fail to parse.
    for (const char* text : {"Authorized", "authorized ", "", "notdetermined", "2"}) {
        EXPECT_FALSE(authorizationStatusFromRawValue(text)) << text;
    }
    EXPECT_TRUE(isAuthorized(AuthorizationStatus::authorized));
    EXPECT_FALSE(isAuthorized(AuthorizationStatus::denied));
    EXPECT_FALSE(isAuthorized(AuthorizationStatus::notDetermined));
}

}  // namespace
}  // namespace notifications
