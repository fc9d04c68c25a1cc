/*
 * Tests the awaitable authorize and schedule forms with detached coroutines that write their
 * results into variables the caller owns. The main queue is replaced by a manual one, so a test
 * can see a coroutine still waiting and then let it finish by flushing.
 */
#include <gtest/gtest.h>

#include <coroutine>
#include <exception>
#include <functional>
#include <optional>
#include <string>

#include "notifications/NotificationsClient.h"
#include "notifications/ScheduleFailure.h"
#include "testsupport/ManualMainQueue.h"

namespace notifications {
namespace {

// The awaiters below are kept in variables: g++ 12 frees a braced temporary inside a co_await
// expression twice (seen under AddressSanitizer), whatever is awaited.

// The smallest coroutine that runs at once and is never awaited itself.
struct Detached {
    // Neither suspend point pauses, so calling the coroutine runs it until its first real
    // suspension, and it frees itself when it ends; any exception terminates.
    struct promise_type {
        Detached get_return_object() { return {}; }
        std::suspend_never initial_suspend() { return {}; }
        std::suspend_never final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
};

Detached authorizeInto(NotificationsClient client, std::optional<bool>& result) {
    auto authorization = client.authorizeAsync(services::NotificationAuthorizationOptions::alert);
    // result stays empty until the awaited authorization resumes the coroutine.
    result = co_await authorization;
}

Detached scheduleInto(NotificationsClient client, std::string& outcome) {
    auto scheduling = client.scheduleAsync(services::NotificationRequest{"x", {}, std::nullopt});
    // A ScheduleFailure rethrown by await_resume lands in the catch and records the centre's
    // message.
    try {
        co_await scheduling;
        outcome = "scheduled";
    } catch (const ScheduleFailure& failure) {
        outcome = "failed: " + failure.error().message;
    }
}

TEST(AwaitableOperations, AuthorizeMovesToTheMainQueueFirst) {
    testsupport::ManualMainQueue main;
    for (bool granted : {true, false}) {
        std::optional<bool> result;
        authorizeInto(granted ? NotificationsClient::authorized() : NotificationsClient::denied(), result);
        // The canned authorize answers at once, but authorizeAsync posts the call to the main
        // queue, so nothing is set before the flush.
        EXPECT_FALSE(result);
        main.flush();
        EXPECT_EQ(result, granted);
    }
}

TEST(AwaitableOperations, ScheduleResumesOrThrowsWhereItsCompletionRuns) {
    std::string outcome;
    // The canned schedule completes inside await_suspend, so outcome is set before scheduleInto
    // returns.
    scheduleInto(NotificationsClient::authorized(), outcome);
    EXPECT_EQ(outcome, "scheduled") << "a completion that runs at once never suspends";

    std::function<void()> answerLater;
    auto failing = NotificationsClient::authorized();
    // Keeps the completion instead of calling it, so the coroutine stays suspended; calling
    // answerLater resumes it on that call, and it catches the failure there.
    failing.schedule = [&](services::NotificationRequest,
                           NotificationsClient::ScheduleCompletion completion) {
        answerLater = [completion] { completion(services::NotificationError{"quota"}); };
    };
    outcome.clear();
    scheduleInto(failing, outcome);
    EXPECT_EQ(outcome, "");
    answerLater();
    EXPECT_EQ(outcome, "failed: quota");
}

}  // namespace
}  // namespace notifications
