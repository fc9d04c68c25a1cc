/*
 * Checks the SDK event log through the logging set of analytics SDKs. Each SDK call should append
 * one JSON line naming the service, the operation, its arguments and the time read from a manual
 * clock. Other tests check that keys and receipts are reduced to their lengths, that lines from
 * many threads stay whole and in order, that bad UTF-8 is replaced rather than thrown, and that a
 * failed write never reaches the caller. The file's permissions, links and FIFOs at the log's
 * path, the standard location and the slot that swaps the whole SDK set are checked as well.
 */
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "SdkEventLines.h"
#include "foundation/ManualClock.h"
#include "foundation/ScopedReplacement.h"
#include "services/analytics/AnalyticsSdks.h"
#include "services/analytics/SdkEventLog.h"
#include "testsupport/RecordingFirebaseAnalytics.h"
#include "testsupport/ScopedEnvironment.h"
#include "testsupport/TemporaryFolder.h"

namespace services {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Every test gets a fresh temporary folder. The log's `nested` folder does not exist yet, so
// writing the first line also has to create it.
class SdkEventLogTest : public ::testing::Test {
protected:
    std::shared_ptr<SdkEventLog> makeLog() { return std::make_shared<SdkEventLog>(file_, clock_); }

    std::string contents() const { return fileContents(file_); }
    std::vector<json> lines() const { return jsonLines(file_); }

    testsupport::TemporaryFolder folder_;
    fs::path file_ = folder_.path() / "nested" / "sdk-events.jsonl";
    std::shared_ptr<foundation::ManualClock> clock_ =
        std::make_shared<foundation::ManualClock>(1'800'000'000.25);
};

TEST_F(SdkEventLogTest, WritesOneJsonLinePerCallWithServiceOperationArgumentsAndTime) {
    // Every SDK in this set writes to the same log, so the three calls below make three lines.
    auto sdks = AnalyticsSdks::logging(makeLog());
    sdks.firebaseAnalytics->logEvent("Test_Finished", {{"Test", "visual-acuity"}, {"Loss", "none"}});
    clock_->advance(1.5);
    sdks.appEvents->logPurchase(4.99, "USD", {});
    sdks.crashlytics->record(fundrel::Error{"io.vistrel.sounds", 7, {{"file", "click.m4a"}}, "not found"});

    std::string text = contents();
    ASSERT_FALSE(text.empty());
    // Each record ends with a newline, the last one included.
    EXPECT_EQ(text.back(), '\n');
    auto parsed = lines();
    ASSERT_EQ(parsed.size(), 3u);

    // The whole first record, with a time in milliseconds and a Z suffix.
    EXPECT_EQ(parsed[0].dump(), json::parse(R"({"service":"FirebaseAnalytics","operation":"logEvent",
        "arguments":{"name":"Test_Finished","parameters":{"Loss":"none","Test":"visual-acuity"}},
        "time":"2027-01-15T08:00:00.250Z"})")
                                    .dump());
    EXPECT_EQ(parsed[1]["service"], "AppEvents");
    EXPECT_EQ(parsed[1]["operation"], "logPurchase");
    EXPECT_DOUBLE_EQ(parsed[1]["arguments"]["amount"].get<double>(), 4.99);
    EXPECT_EQ(parsed[1]["arguments"]["currency"], "USD");
    EXPECT_EQ(parsed[1]["time"], "2027-01-15T08:00:01.750Z");
    // An error is written as its domain, code, user info and description, each in a field of its
    // own.
    EXPECT_EQ(parsed[2]["arguments"], json::parse(R"({"domain":"io.vistrel.sounds","code":7,
        "userInfo":{"file":"click.m4a"},"description":"not found"})"));
}

TEST_F(SdkEventLogTest, NeverWritesTheApiKeyOrTheReceipt) {
    auto sdks = AnalyticsSdks::logging(makeLog());
    // 32 characters, so the first line records only `apiKeyLength` 32.
    const std::string key = "QWERTYUIOP1234567890ASDFGHJKLZXC";
    const std::string receiptText = "MIIT-receipt-bytes-SECRET";
    std::vector<std::uint8_t> receipt(receiptText.begin(), receiptText.end());
    sdks.tenjin->sharedInstance(key);
    // Only the receipt's length is logged, while the price and the transaction id are kept as
    // text.
    sdks.tenjin->transaction("premium", "USD", 1, "4.99", "1000000123", receipt);

    std::string text = contents();
    EXPECT_EQ(text.find(key), std::string::npos);
    EXPECT_EQ(text.find("SECRET"), std::string::npos);
    auto parsed = lines();
    ASSERT_EQ(parsed.size(), 2u);
    EXPECT_EQ(parsed[0]["arguments"], json::parse(R"({"apiKeyLength":32})"));
    EXPECT_EQ(parsed[1]["arguments"]["receiptLength"], receipt.size());
    EXPECT_EQ(parsed[1]["arguments"]["unitPrice"], "4.99");
    EXPECT_EQ(parsed[1]["arguments"]["transactionId"], "1000000123");
}

TEST_F(SdkEventLogTest, LinesFromManyThreadsStayWhole) {
    auto log = makeLog();
    auto sdks = AnalyticsSdks::logging(log);
    constexpr int kThreads = 8;
    constexpr int kCalls = 100;
    // Long values make a torn write likely if lines were not written whole.
    const std::string padding(1500, 'x');
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < kCalls; ++i)
                sdks.appEvents->logEvent("Event " + std::to_string(t),
                                         {{"i", std::to_string(i)}, {"pad", padding}});
        });
    }
    for (auto& thread : threads) thread.join();

    auto parsed = lines();
    // 8 threads times 100 calls gives 800 lines; `lines()` parses each one, so a torn or merged
    // line fails here.
    ASSERT_EQ(parsed.size(), static_cast<std::size_t>(kThreads * kCalls));
    std::vector<int> nextIndex(kThreads, 0);
    for (const auto& line : parsed) {
        // "Event " is six characters, so `substr(6)` of "Event 3" gives "3".
        int thread = std::stoi(line["arguments"]["name"].get<std::string>().substr(6));
        // Each thread's calls appear in the order it made them.
        EXPECT_EQ(line["arguments"]["parameters"]["i"], std::to_string(nextIndex[thread]++));
    }
}

TEST_F(SdkEventLogTest, TextThatIsNotUtf8IsWrittenWithReplacementCharacters) {
    auto sdks = AnalyticsSdks::logging(makeLog());
    // Both the event name and the parameter key hold bytes that are not valid UTF-8.
    EXPECT_NO_THROW(sdks.firebaseAnalytics->logEvent("bad\xff name", {{"k\xc3", "v"}}));
    auto parsed = lines();
    ASSERT_EQ(parsed.size(), 1u);
    EXPECT_EQ(parsed[0]["arguments"]["name"], "bad\xef\xbf\xbd name");
}

TEST_F(SdkEventLogTest, AnUnwritableLocationCostsTheRecordNotTheCaller) {
    // A plain file named `nested` takes the place of the log's folder, so the folder cannot be
    // made; the call must still return without throwing.
    folder_.write("nested", "a file where the folder should be");
    auto sdks = AnalyticsSdks::logging(makeLog());
    EXPECT_NO_THROW(sdks.tenjin->connect());
}

TEST_F(SdkEventLogTest, AnExistingLogIsMadeTheOwnersAlone) {
    fs::create_directories(file_.parent_path());
    folder_.write("nested/sdk-events.jsonl", "");
    // Mode 0646: owner read and write, group read, others read and write. After one line is
    // written it must be 0600.
    fs::permissions(file_, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                               fs::perms::others_read | fs::perms::others_write);
    AnalyticsSdks::logging(makeLog()).tenjin->connect();
    EXPECT_EQ(lines().size(), 1u);
    EXPECT_EQ(fs::status(file_).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(SdkEventLogTest, ALinkOrAFifoInPlaceOfTheLogIsNeitherFollowedNorWaitedFor) {
    fs::create_directories(file_.parent_path());
    const auto elsewhere = folder_.write("elsewhere", "");
    // The log's path is a symbolic link to another file; the write must leave the target empty and
    // the link in place.
    fs::create_symlink(elsewhere, file_);
    AnalyticsSdks::logging(makeLog()).tenjin->connect();
    EXPECT_EQ(fileContents(elsewhere), "") << "nothing written through the link";
    EXPECT_TRUE(fs::is_symlink(file_));

    fs::remove(file_);
    // Opening a FIFO for writing with no reader would normally block, so this call returning shows
    // that the log does not wait.
    ASSERT_EQ(::mkfifo(file_.c_str(), 0600), 0);
    AnalyticsSdks::logging(makeLog()).tenjin->connect();  // returns: no reader is waited for
    EXPECT_TRUE(fs::is_fifo(file_));
}

TEST(SdkEventLogLocationTest, LivesInTheUsersDataFolder) {
    // The variable is set for this scope only; an absolute value puts the log in its `vistrel`
    // subfolder.
    testsupport::ScopedEnvironment environment("XDG_DATA_HOME", "/data/home");
    EXPECT_EQ(SdkEventLog::standardLocation(), fs::path("/data/home/vistrel/sdk-events.jsonl"));
    // A relative XDG_DATA_HOME is ignored, as the base-directory rules say.
    environment.set("XDG_DATA_HOME", "relative");
    const char* home = std::getenv("HOME");
    // With HOME unset there is no fallback to check.
    if (home) {
        EXPECT_EQ(SdkEventLog::standardLocation(), fs::path(home) / ".local/share/vistrel/sdk-events.jsonl");
    }
}

TEST(AnalyticsSdksTest, ASetInTheSlotIsWhatCallersReachUntilThePreviousOneComesBack) {
    auto log = std::make_shared<testsupport::CallLog>();
    auto recorder = std::make_shared<testsupport::RecordingFirebaseAnalytics>(log);
    {
        // The replacement set holds only the recorder; the other three SDKs are null until the
        // scope ends and the previous set returns.
        foundation::ScopedReplacement replacement(AnalyticsSdks::slot(),
                                                  AnalyticsSdks{recorder, nullptr, nullptr, nullptr});
        AnalyticsSdks::current().firebaseAnalytics->logEvent("Home_Tab_Selected", {});
        EXPECT_EQ(AnalyticsSdks::current().crashlytics, nullptr);
        EXPECT_EQ(AnalyticsSdks::current().firebaseAnalytics, recorder);
    }

    // The call made inside the scope is still in the recorder's log after the set has been swapped
    // back.
    EXPECT_EQ(log->calls(), std::vector<std::string>{"FirebaseAnalytics.logEvent(Home_Tab_Selected, {})"});
    EXPECT_NE(AnalyticsSdks::current().firebaseAnalytics, recorder);
}

}  // namespace
}  // namespace services
