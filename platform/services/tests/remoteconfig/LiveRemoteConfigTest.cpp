/*
 * Checks `LiveRemoteConfig` fetching a JSON document from a file source and activating it. A fetch
 * within the minimum interval reuses the active values, and a new instance restores the last
 * activated values and fetch time from its state file. Bad or oversized documents, missing files,
 * special files and refused sources each fail with a specific error code. A failure leaves the
 * active values in place, and destroying the config still lets a fetch under way finish.
 */
#include "services/remoteconfig/LiveRemoteConfig.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <future>
#include <thread>

#include "foundation/ManualClock.h"
#include "testsupport/TemporaryFolder.h"

namespace services {
namespace {

// Records the completion's thread, so a test can check that the completion does not run inside
// `fetchAndActivate`.
struct FetchOutcome {
    RemoteConfigFetchAndActivateStatus status;
    std::optional<RemoteConfigError> error;
    std::thread::id thread;
};

class LiveRemoteConfigTest : public testing::Test {
protected:
    // Every config in a test shares the state file and the manual clock, starts with a 3600 s
    // minimum interval and caps documents at 4096 bytes.
    std::unique_ptr<LiveRemoteConfig> makeConfig(std::string source) {
        LiveRemoteConfig::Options options;
        options.source = std::move(source);
        options.stateFile = folder / "state" / "remote-config.json";
        options.clock = clock;
        options.maxDocumentBytes = 4096;
        auto config = std::make_unique<LiveRemoteConfig>(options);
        config->setConfigSettings({3600.0});
        return config;
    }

    // Blocks until the completion fires; capturing the promise by reference holds because `get()`
    // waits before returning.
    static FetchOutcome fetch(RemoteConfig& config) {
        std::promise<FetchOutcome> promise;
        config.fetchAndActivate(
            [&](RemoteConfigFetchAndActivateStatus status, std::optional<RemoteConfigError> error) {
                promise.set_value({status, std::move(error), std::this_thread::get_id()});
            });
        return promise.get_future().get();
    }

    static std::string text(const RemoteConfig& config, const std::string& key) {
        return config.configValue(key).stringValue().value_or("<none>");
    }

    testsupport::TemporaryFolder folder;
    std::shared_ptr<foundation::ManualClock> clock = std::make_shared<foundation::ManualClock>();
};

TEST_F(LiveRemoteConfigTest, FetchesAndActivatesADocumentFromAFile) {
    auto source = folder.write("doc.json", R"({"source": "remote", "user_cohort": "none", "empty": ""})");
    auto config = makeConfig(source);
    EXPECT_EQ(config->lastFetchStatus(), RemoteConfigFetchStatus::noFetchYet);
    EXPECT_TRUE(config->allKeys(RemoteConfigSource::remote).empty());

    auto outcome = fetch(*config);
    EXPECT_EQ(outcome.status, RemoteConfigFetchAndActivateStatus::successFetchedFromRemote);
    EXPECT_FALSE(outcome.error);
    EXPECT_NE(outcome.thread, std::this_thread::get_id()) << "completions never run inside the call";
    EXPECT_EQ(config->lastFetchStatus(), RemoteConfigFetchStatus::success);
    // Keys come back sorted, not in document order.
    EXPECT_EQ(config->allKeys(RemoteConfigSource::remote),
              (std::vector<std::string>{"empty", "source", "user_cohort"}));
    EXPECT_TRUE(config->allKeys(RemoteConfigSource::defaults).empty());
    EXPECT_EQ(text(*config, "source"), "remote");
    EXPECT_EQ(text(*config, "empty"), "");
    // A missing key gives no string, while "empty" gives "".
    EXPECT_FALSE(config->configValue("missing").stringValue());
}

TEST_F(LiveRemoteConfigTest, WithinTheMinimumIntervalTheSourceIsNotReadAgain) {
    auto source = folder.write("doc.json", R"({"user_cohort": "a"})");
    auto config = makeConfig(source);
    ASSERT_EQ(fetch(*config).status, RemoteConfigFetchAndActivateStatus::successFetchedFromRemote);

    folder.write("doc.json", R"({"user_cohort": "b"})");
    // 3599 s is still inside the 3600 s interval, so the changed file is not read and "a" stays
    // active.
    clock->advance(3599);
    EXPECT_EQ(fetch(*config).status, RemoteConfigFetchAndActivateStatus::successUsingPreFetchedData);
    EXPECT_EQ(text(*config, "user_cohort"), "a");

    // At exactly 3600 s the interval is over, and the source is read again.
    clock->advance(1);
    EXPECT_EQ(fetch(*config).status, RemoteConfigFetchAndActivateStatus::successFetchedFromRemote);
    EXPECT_EQ(text(*config, "user_cohort"), "b");
}

TEST_F(LiveRemoteConfigTest, ASetIntervalOfZeroFetchesEveryTime) {
    auto source = folder.write("doc.json", R"({"k": "1"})");
    auto config = makeConfig(source);
    config->setConfigSettings({0});
    ASSERT_EQ(fetch(*config).status, RemoteConfigFetchAndActivateStatus::successFetchedFromRemote);
    folder.write("doc.json", R"({"k": "2"})");
    EXPECT_EQ(fetch(*config).status, RemoteConfigFetchAndActivateStatus::successFetchedFromRemote);
    EXPECT_EQ(text(*config, "k"), "2");
}

TEST_F(LiveRemoteConfigTest, ANewRunStartsWithTheValuesActivatedInAnEarlierOne) {
    auto source = folder.write("doc.json", R"({"user_cohort": "a"})");
    // This instance is destroyed right after its fetch; only the state file carries its values to
    // the next one.
    ASSERT_EQ(fetch(*makeConfig(source)).status,
              RemoteConfigFetchAndActivateStatus::successFetchedFromRemote);

    folder.write("doc.json", R"({"user_cohort": "b"})");
    auto nextRun = makeConfig(source);
    EXPECT_EQ(nextRun->lastFetchStatus(), RemoteConfigFetchStatus::success);
    EXPECT_EQ(text(*nextRun, "user_cohort"), "a");
    // The interval runs across restarts too.
    EXPECT_EQ(fetch(*nextRun).status, RemoteConfigFetchAndActivateStatus::successUsingPreFetchedData);
    EXPECT_EQ(text(*nextRun, "user_cohort"), "a");
}

TEST_F(LiveRemoteConfigTest, FailedFetchesKeepTheActiveValues) {
    struct Case {
        const char* name;
        std::string document;
        RemoteConfigError::Code code;
    };
    // A document must be a JSON object whose values are strings in valid UTF-8 within depth and
    // size limits. The "huge" case is over 5000 bytes against the 4096-byte cap, so it is reported
    // as too large rather than malformed.
    const Case cases[] = {
        {"malformed", R"({"user_cohort": )", RemoteConfigError::Code::malformed},
        {"a list", R"(["user_cohort", "b"])", RemoteConfigError::Code::malformed},
        {"a bare text", R"("b")", RemoteConfigError::Code::malformed},
        {"a number value", R"({"user_cohort": 7})", RemoteConfigError::Code::malformed},
        {"a nested value", R"({"user_cohort": {"x": "y"}})", RemoteConfigError::Code::malformed},
        {"not UTF-8", "{\"user_cohort\": \"b\xff\"}", RemoteConfigError::Code::malformed},
        {"a value nested too deep",
         R"({"user_cohort": "b", "deep": ")" + std::string(1000, '[') + std::string(1000, ']') + R"("})",
         RemoteConfigError::Code::malformed},
        {"a document nested too deep", std::string(1000, '[') + std::string(1000, ']'),
         RemoteConfigError::Code::malformed},
        {"huge", R"({"user_cohort": ")" + std::string(5000, 'b') + R"("})",
         RemoteConfigError::Code::tooLarge},
    };
    auto source = folder.write("doc.json", R"({"user_cohort": "a"})");
    auto config = makeConfig(source);
    // An interval of 0 makes every case below actually read the file.
    config->setConfigSettings({0});
    ASSERT_EQ(fetch(*config).status, RemoteConfigFetchAndActivateStatus::successFetchedFromRemote);

    for (const auto& c : cases) {
        folder.write("doc.json", c.document);
        auto outcome = fetch(*config);
        EXPECT_EQ(outcome.status, RemoteConfigFetchAndActivateStatus::error) << c.name;
        ASSERT_TRUE(outcome.error) << c.name;
        EXPECT_EQ(outcome.error->code, c.code) << c.name;
        EXPECT_EQ(config->lastFetchStatus(), RemoteConfigFetchStatus::failure) << c.name;
        EXPECT_EQ(text(*config, "user_cohort"), "a") << c.name;
    }
}

TEST_F(LiveRemoteConfigTest, AFailureIsRetriedAtTheNextFetchWhateverTheInterval) {
    // No file exists at the source yet, so the first fetch fails with a transport error.
    auto source = folder / "doc.json";
    auto config = makeConfig(source.string());
    EXPECT_EQ(fetch(*config).error->code, RemoteConfigError::Code::transport);
    folder.write("doc.json", R"({"k": "v"})");
    // The 3600 s interval has not passed, yet the source is read, since a failure does not start
    // the interval.
    EXPECT_EQ(fetch(*config).status, RemoteConfigFetchAndActivateStatus::successFetchedFromRemote);
}

TEST_F(LiveRemoteConfigTest, SpecialFilesAsSourceOrStateAreNotRead) {
    // A FIFO would block a read for ever, /dev/zero would never end.
    ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0600), 0);
    std::filesystem::create_directories(folder / "folder");
    // A FIFO, a character device and a directory: each must fail as a transport error.
    const std::filesystem::path specials[] = {folder / "fifo", "/dev/zero", folder / "folder"};
    const auto stateFile = folder / "state" / "remote-config.json";
    std::filesystem::create_directories(stateFile.parent_path());
    ::testing::internal::CaptureStderr();
    for (const auto& special : specials) {
        SCOPED_TRACE(special);
        auto config = makeConfig(special.string());
        auto outcome = fetch(*config);
        ASSERT_TRUE(outcome.error);
        EXPECT_EQ(outcome.error->code, RemoteConfigError::Code::transport);

        // The state through a link to the same: not read at start (and nothing is fetched, so
        // nothing is saved through the link).
        std::filesystem::remove(stateFile);
        std::filesystem::create_symlink(special, stateFile);
        // A config with no source starting up with `noFetchYet` shows that the linked state was
        // not read.
        EXPECT_EQ(makeConfig("")->lastFetchStatus(), RemoteConfigFetchStatus::noFetchYet);
        std::filesystem::remove(stateFile);
    }
    ::testing::internal::GetCapturedStderr();
    // Nor is it replaced when the state is saved (the device is left out: it is not the test's).
    for (const auto& special : {specials[0], specials[2]}) {
        std::filesystem::remove(stateFile);
        std::filesystem::create_symlink(special, stateFile);
        // The fetch has no source and fails; afterwards the link's target must not have become a
        // regular file.
        fetch(*makeConfig(""));
        EXPECT_FALSE(std::filesystem::is_regular_file(special)) << special;
    }
}

TEST_F(LiveRemoteConfigTest, SourcesThatAreNotAllowedFailWithoutBeingRead) {
    struct Case {
        std::string source;
        RemoteConfigError::Code code;
    };
    // An empty source gives noSource. Network addresses, other schemes and relative paths are
    // refused without being read, a local address included.
    const Case cases[] = {
        {"", RemoteConfigError::Code::noSource},
        {"http://127.0.0.1:9/config.json", RemoteConfigError::Code::refusedSource},
        {"ftp://example.invalid/config.json", RemoteConfigError::Code::refusedSource},
        {"relative/config.json", RemoteConfigError::Code::refusedSource},
    };
    for (const auto& c : cases) {
        auto config = makeConfig(c.source);
        auto outcome = fetch(*config);
        EXPECT_EQ(outcome.status, RemoteConfigFetchAndActivateStatus::error) << c.source;
        ASSERT_TRUE(outcome.error) << c.source;
        EXPECT_EQ(outcome.error->code, c.code) << c.source;
    }
}

TEST_F(LiveRemoteConfigTest, ReleasingTheBackendFinishesTheFetchUnderWay) {
    auto source = folder.write("doc.json", R"({"k": "v"})");
    std::promise<RemoteConfigFetchAndActivateStatus> promise;
    {
        auto config = makeConfig(source);
        // The config is destroyed right after the fetch starts; the promise must still receive
        // success, so the fetch is finished rather than dropped.
        config->fetchAndActivate([&](auto status, auto) { promise.set_value(status); });
    }
    EXPECT_EQ(promise.get_future().get(), RemoteConfigFetchAndActivateStatus::successFetchedFromRemote);
}

}  // namespace
}  // namespace services
