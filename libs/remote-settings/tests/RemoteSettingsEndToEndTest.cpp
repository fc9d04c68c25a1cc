/*
 * Runs the remote-settings client end to end over the live backend. Each launch builds a backend
 * over one state file in a temporary folder, wraps it in ObservedRemoteConfig, installs it in the
 * RemoteConfig slot and makes a client whose published values collect in `received`. Fetches
 * finish on the backend's thread, so finishFetch flushes the manual main queue, waits on the
 * observer's count, then flushes again to deliver the result. A manual clock drives the backend's
 * hourly throttle, and a second launch over the same folder stands for the application's next run.
 */
#include <gtest/gtest.h>

#include "LoopbackHttpServer.h"
#include "ObservedRemoteConfig.h"
#include "TestSettings.h"
#include "foundation/ApplicationNotifications.h"
#include "foundation/NotificationCenter.h"
#include "foundation/ScopedReplacement.h"
#include "remote_settings/FirebaseRemoteService.h"
#include "services/remoteconfig/LiveRemoteConfig.h"
#include "testsupport/ManualMainQueue.h"
#include "testsupport/TemporaryFolder.h"

namespace remote_settings {
namespace {

// The client over the live backend, its documents served through libcurl from a server on the
// loopback or read from a file.
class RemoteSettingsEndToEnd : public testing::Test {
protected:
    // One run of the application: a new backend over the same state file, a new client.
    RemoteSettingsClient<TestSettings> launch(std::string source, bool allowPlainHttp = true) {
        services::LiveRemoteConfig::Options options;
        options.source = std::move(source);
        options.stateFile = folder / "remote-config.json";
        options.clock = backendClock;
        // The 64 KiB cap makes the 100 KiB "huge" case fail, while deepDocument's 64 000 brackets
        // plus its keys still fit under it.
        options.maxDocumentBytes = 64 * 1024;
        options.allowPlainHttpForTesting = allowPlainHttp;
        remote =
            std::make_shared<ObservedRemoteConfig>(std::make_shared<services::LiveRemoteConfig>(options));
        // Set before the client is made, so the client built below is created with this backend in
        // the slot.
        remoteConfig.replace(remote);
        // Reset because each new ObservedRemoteConfig counts its completed fetches from zero, and
        // finishFetch waits for that count.
        fetches = 0;
        auto client = RemoteSettingsClient<TestSettings>::firebase(TestSettings{});
        // The subscription delivers the current value at once, so `received` starts with the
        // defaults (see the first test's check).
        client.asPublisher()
            .sink([this](const TestSettings& s) { received.push_back(s); })
            .store(cancellables);
        return client;
    }

    // Lets the fetch under way finish and runs what it put on the main queue.
    void finishFetch() {
        // Without this flush the fetch would never start, and the wait below would run out its 30
        // seconds.
        main.flush();  // an activation's fetch starts on the main queue
        // Waits for one more fetch than the last call saw on this backend; an assertion failure
        // here returns only from this helper.
        ASSERT_TRUE(remote->waitForCompletedFetches(++fetches));
        // Runs what the fetch's completion put on the main queue, so the client has applied or
        // refused the result before the test looks.
        main.flush();
    }

    void becomeActive() {
        // The client answers this notification by asking the backend to fetch again.
        foundation::NotificationCenter::defaultCenter().post(
            foundation::applicationDidBecomeActiveNotification);
        finishFetch();
    }

    testsupport::TemporaryFolder folder;
    testsupport::ManualMainQueue main;
    std::shared_ptr<foundation::ManualClock> backendClock = std::make_shared<foundation::ManualClock>();
    LoopbackHttpServer server;
    std::shared_ptr<ObservedRemoteConfig> remote;
    foundation::ScopedReplacement<std::shared_ptr<services::RemoteConfig>> remoteConfig{
        services::RemoteConfig::slot()};
    int fetches = 0;
    std::vector<TestSettings> received;
    reactive::CancellableSet cancellables;
};

TEST_F(RemoteSettingsEndToEnd, FetchesThrottlesActivatesAndRepublishesOnEveryActivation) {
    server.serve(R"({"source": "remote", "user_cohort": "b", "limit": "3", "enabled": " True"})");
    auto client = launch(server.url());
    client.setup();
    finishFetch();
    TestSettings first;
    first.source = "remote";
    first.userCohort = "b";
    first.limit = 3;
    first.enabled = true;
    EXPECT_EQ(client.value(), first);
    EXPECT_EQ(server.requests(), 1);
    EXPECT_EQ(received, (std::vector<TestSettings>{TestSettings{}, first}));

    // Within the hour the server is not asked again, but the value is published again.
    server.serve(R"({"user_cohort": "c"})");
    // 3599 seconds after the first fetch is still within the hour, so the backend answers from
    // what it has and makes no request.
    backendClock->advance(3599);
    becomeActive();
    EXPECT_EQ(server.requests(), 1);
    EXPECT_EQ(client.value(), first);
    // Three values: the defaults, the first fetch, and the same value published again on
    // activation.
    EXPECT_EQ(received.size(), 3u);

    // One more second makes 3600 in all, the first moment the server is asked again.
    backendClock->advance(1);
    becomeActive();
    EXPECT_EQ(server.requests(), 2);
    TestSettings second;
    second.userCohort = "c";
    // The new document has no "source", so `second` keeps "local" along with every other default.
    EXPECT_EQ(client.value(), second) << "a key the server dropped falls back to its default";
    EXPECT_EQ(received.back(), second);
}

TEST_F(RemoteSettingsEndToEnd, BadDocumentsLeaveTheLastValueInPlace) {
    struct Case {
        const char* name;
        std::string document;
        int status;
    };
    const Case cases[] = {
        {"malformed", R"({"user_cohort": "x")", 200},
        {"not an object", R"(["user_cohort", "x"])", 200},
        {"a bare text", R"("x")", 200},
        {"a value that is no text", R"({"user_cohort": 5})", 200},
        {"not UTF-8", "{\"user_cohort\": \"x\xc3\x28\"}", 200},
        {"huge", R"({"user_cohort": ")" + std::string(100 * 1024, 'x') + R"("})", 200},
        {"a server error", R"({"user_cohort": "x"})", 500},
        {"empty", "", 200},
    };
    server.serve(R"({"user_cohort": "kept"})");
    auto client = launch(server.url());
    client.setup();
    finishFetch();
    ASSERT_EQ(client.value().userCohort, "kept");

    for (const auto& c : cases) {
        const auto published = received.size();
        const auto requests = server.requests();
        server.serve(c.document, c.status);
        // A full hour each time, so every case really reaches the server, which the request count
        // below checks.
        backendClock->advance(3600);
        becomeActive();
        EXPECT_EQ(server.requests(), requests + 1) << c.name;
        EXPECT_EQ(client.value().userCohort, "kept") << c.name;
        EXPECT_EQ(received.size(), published) << c.name << ": a failed fetch publishes nothing";
        EXPECT_EQ(remote->lastFetchStatus(), services::RemoteConfigFetchStatus::failure) << c.name;
    }
}

// {"deep": "[[[…]]]"}: one text entry that opens a list nested 32 000 levels, just under the
// test's 64 KiB cap on documents.
std::string deepDocument() {
    // 32 000 levels, far past BoundedJsonParser's bound of 128, inside a text value that is itself
    // short enough to arrive whole.
    return R"({"user_cohort": "deep", "deep": ")" + std::string(32'000, '[') + std::string(32'000, ']') +
           R"("})";
}

TEST_F(RemoteSettingsEndToEnd, AnEntryNestedTooDeepIsRefusedAndTheNextRunStartsSafely) {
    auto document = folder.write("config.json", deepDocument());
    // Once through the loopback server and once through a file, so both ways of reading a document
    // must refuse it.
    for (const std::string& source : {server.url(), document.string()}) {
        SCOPED_TRACE(source);
        server.serve(R"({"user_cohort": "kept"})");
        {
            // A run that stores "kept", so the refused document has a value to leave in place.
            auto client = launch(server.url());
            client.setup();
            finishFetch();
            ASSERT_EQ(client.value().userCohort, "kept");
        }
        server.serve(deepDocument());
        backendClock->advance(3600);
        {
            auto client = launch(source);
            client.setup();
            finishFetch();
            EXPECT_EQ(client.value().userCohort, "kept") << "the last value stands";
            EXPECT_EQ(remote->lastFetchStatus(), services::RemoteConfigFetchStatus::failure);
        }
        // The next run, with no source, starts from what was stored.
        auto client = launch("");
        client.setup();
        EXPECT_EQ(client.value().userCohort, "kept");
        finishFetch();
        EXPECT_EQ(client.value().userCohort, "kept");
    }
}

TEST_F(RemoteSettingsEndToEnd, AStoredEntryNestedTooDeepCannotStopTheNextRun) {
    // As an earlier version stored it, active before it was ever applied.
    folder.write("remote-config.json", R"({"active": {"user_cohort": "x", "deep": ")" +
                                           std::string(50'000, '[') + std::string(50'000, ']') +
                                           R"("}, "fetched": {}, "lastFetchStatus": 1})");
    // The stored active set nests far past the bound; the launch and fetch must complete without
    // reading it into memory.
    auto client = launch("");
    client.setup();
    finishFetch();
    EXPECT_EQ(client.value(), TestSettings{}) << "the defaults stand";
}

TEST_F(RemoteSettingsEndToEnd, NonFiniteNumbersArriveAsTheirText) {
    // "-inf" and "1e999" stay text and so fill string fields, while "7" becomes an integer.
    server.serve(R"({"label": "1e999", "ratio": "nan", "user_cohort": "-inf", "limit": "7"})");
    auto client = launch(server.url());
    client.setup();
    finishFetch();
    EXPECT_EQ(client.value().label, "1e999");
    EXPECT_EQ(client.value().userCohort, "-inf");
    // "nan" arrives as text, and TestSettings only takes a number for ratio.
    EXPECT_EQ(client.value().ratio, 1.0) << "a text where a number belongs keeps the default";
    EXPECT_EQ(client.value().limit, 7);
}

TEST_F(RemoteSettingsEndToEnd, PlainHttpIsRefusedWithoutTheTestOption) {
    server.serve(R"({"user_cohort": "x"})");
    auto client = launch(server.url(), /*allowPlainHttp=*/false);
    client.setup();
    finishFetch();
    // No request at all: the plain-http URL is refused before any connection.
    EXPECT_EQ(server.requests(), 0);
    EXPECT_EQ(client.value(), TestSettings{});
    EXPECT_EQ(remote->lastFetchStatus(), services::RemoteConfigFetchStatus::failure);
}

TEST_F(RemoteSettingsEndToEnd, AnHttpsSourceInsistsOnTls) {
    server.serve(R"({"user_cohort": "x"})");
    auto url = server.url();
    auto client = launch("https" + url.substr(url.find(':')));  // the plain server cannot answer a TLS hello
    client.setup();
    finishFetch();
    EXPECT_EQ(client.value(), TestSettings{});
    EXPECT_EQ(remote->lastFetchStatus(), services::RemoteConfigFetchStatus::failure);
}

TEST_F(RemoteSettingsEndToEnd, AFileSourceWorksAndTheNextRunStartsFromItsValues) {
    auto document = folder.write("config.json", R"({"source": "remote", "user_cohort": "file"})");
    {
        auto client = launch(document.string());
        client.setup();
        finishFetch();
        EXPECT_EQ(client.value().userCohort, "file");
    }
    // The next run has no source at all: every fetch fails, and the earlier values stand.
    auto client = launch("");
    received.clear();
    client.setup();
    // Read before finishFetch, so this value can only come from the state the earlier run stored.
    EXPECT_EQ(client.value().userCohort, "file") << "used before any new fetch";
    EXPECT_EQ(client.value().source, "remote");
    finishFetch();
    EXPECT_EQ(client.value().userCohort, "file");
}

}  // namespace
}  // namespace remote_settings
