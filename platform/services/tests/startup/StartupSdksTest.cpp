#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "SdkEventLines.h"
#include "foundation/NotificationCenter.h"
#include "foundation/ScopedReplacement.h"
#include "services/metrica/LoggingYandexMetrica.h"
#include "services/metrica/YandexMetricaConfiguration.h"
#include "services/startup/LoggingFacebookCore.h"
#include "services/startup/StartupSdks.h"
#include "services/tracking/StoredTrackingAuthorization.h"
#include "testsupport/TemporaryFolder.h"

namespace services {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Gives each test its own temporary folder for the event log and the defaults file.
class StartupSdksTest : public ::testing::Test {
protected:
    // Created on first use and then cached, so every recorder in a test appends to the same log
    // file.
    std::shared_ptr<SdkEventLog> log() {
        if (!log_) log_ = std::make_shared<SdkEventLog>(folder_ / "sdk-events.jsonl");
        return log_;
    }
    // Builds a new UserDefaults over the same file on each call. A later call therefore reads what
    // an earlier instance stored, which the tests use to imitate a restart.
    std::shared_ptr<foundation::UserDefaults> store() {
        return std::make_shared<foundation::UserDefaults>(folder_ / "user-defaults.json");
    }
    // contents gives the raw text, for checking that a substring is absent. lines parses the file
    // one JSON value per line.
    std::string contents() const { return fileContents(folder_ / "sdk-events.jsonl"); }
    std::vector<json> lines() const { return jsonLines(folder_ / "sdk-events.jsonl"); }

    testsupport::TemporaryFolder folder_;
    std::shared_ptr<SdkEventLog> log_;
};

TEST(YandexMetricaConfiguration, IsBuiltOnlyFromAUuidKey) {
    // Upper- and lower-case hex both pass. Keys without hyphens, with 35 or 37 characters, with an
    // underscore as a separator or with a non-hex letter fail. The last key is 36 characters long
    // only because of its leading space, so the right length alone is not enough.
    const std::vector<std::pair<std::string, bool>> keys{
        {"0f1e2d3c-4b5a-6978-8a9b-acbdcedf0123", true},
        {"0F1E2D3C-4B5A-6978-8A9B-ACBDCEDF0123", true},
        {"", false},
        {"0f1e2d3c4b5a69788a9bacbdcedf0123", false},
        {"0f1e2d3c-4b5a-6978-8a9b-acbdcedf012", false},
        {"0f1e2d3c-4b5a-6978-8a9b-acbdcedf01234", false},
        {"0f1e2d3c-4b5a-6978-8a9b_acbdcedf0123", false},
        {"0f1e2d3c-4b5a-6978-8a9b-acbdcedf012g", false},
        {" 0f1e2d3c-4b5a-6978-8a9b-acbdcedf012", false},
    };
    for (const auto& [key, valid] : keys) {
        EXPECT_EQ(YandexMetricaConfiguration::make(key).has_value(), valid) << key;
    }
}

// The key must not appear in the log, but its length must be recorded: 36 characters, the "36"
// found in the log text.
TEST_F(StartupSdksTest, MetricaRecordsEventsAndTheKeyByLengthOnly) {
    const std::string key = "0f1e2d3c-4b5a-6978-8a9b-acbdcedf0123";
    LoggingYandexMetrica metrica(log());
    metrica.activate(*YandexMetricaConfiguration::make(key));
    bool failed = false;
    // The failure callback must stay untouched for a recorded event.
    metrica.reportEvent("Test Finished", {{"Test", "visual-acuity"}},
                        [&](const std::string&) { failed = true; });

    auto recorded = lines();
    ASSERT_EQ(recorded.size(), 2u);
    EXPECT_EQ(recorded[0]["service"], "YandexMetrica");
    EXPECT_EQ(recorded[0]["operation"], "activate");
    EXPECT_EQ(recorded[1]["operation"], "reportEvent");
    EXPECT_EQ(recorded[1]["arguments"]["name"], "Test Finished");
    EXPECT_EQ(recorded[1]["arguments"]["parameters"]["Test"], "visual-acuity");
    // The full key text must be absent from the log.
    EXPECT_EQ(contents().find(key), std::string::npos);
    EXPECT_NE(contents().find("36"), std::string::npos);
    EXPECT_FALSE(failed);
}

// openUrl refuses the URL (returns false). The log keeps only the scheme, the source application
// and whether an annotation was passed, so the query holding the token never reaches it.
TEST_F(StartupSdksTest, FacebookTakesNoUrlAndRecordsNoneOfItsText) {
    LoggingFacebookCore facebook(log());
    const std::string url = "fb123://authorize?access_token=SECRET";
    // An empty std::any counts as no annotation, hence hasAnnotation is false below.
    EXPECT_FALSE(facebook.openUrl(url, std::string("com.example.source"), std::any()));
    facebook.setAdvertiserTrackingEnabled(false);

    EXPECT_EQ(contents().find("SECRET"), std::string::npos);
    auto recorded = lines();
    ASSERT_EQ(recorded.size(), 2u);
    EXPECT_EQ(recorded[0]["arguments"]["scheme"], "fb123");
    EXPECT_EQ(recorded[0]["arguments"]["sourceApplication"], "com.example.source");
    EXPECT_EQ(recorded[0]["arguments"]["hasAnnotation"], false);
    EXPECT_EQ(recorded[1]["arguments"]["enabled"], false);
}

// The launch options are logged only as a count: 0 for the empty map and 1 for the map whose URL
// carries a token.
TEST_F(StartupSdksTest, FacebookRecordsTheFinishedLaunchByItsOptionCountOnly) {
    LoggingFacebookCore facebook(log());
    EXPECT_TRUE(facebook.applicationDidFinishLaunching({}));
    EXPECT_TRUE(facebook.applicationDidFinishLaunching({{"url", "vistrel://open?token=SECRET"}}));

    EXPECT_EQ(contents().find("SECRET"), std::string::npos);
    auto recorded = lines();
    ASSERT_EQ(recorded.size(), 2u);
    EXPECT_EQ(recorded[0]["operation"], "applicationDidFinishLaunching");
    EXPECT_EQ(recorded[0]["arguments"]["optionCount"], 0);
    EXPECT_EQ(recorded[1]["arguments"]["optionCount"], 1);
}

// Built without a prompt and with none installed by this test, the request is answered at once
// with notDetermined, and the status stays undetermined.
TEST_F(StartupSdksTest, TrackingStaysUndeterminedWithoutAPrompt) {
    StoredTrackingAuthorization tracking(store());
    std::optional<TrackingAuthorizationStatus> answer;
    tracking.requestAuthorization([&](TrackingAuthorizationStatus status) { answer = status; });
    EXPECT_EQ(answer, TrackingAuthorizationStatus::notDetermined);
    EXPECT_EQ(tracking.status(), TrackingAuthorizationStatus::notDetermined);
}

// Runs once for each answer, deleting the defaults file first so each round starts unasked.
TEST_F(StartupSdksTest, TheUsersAnswerIsKeptAndAskedOnlyOnce) {
    for (bool allowed : {true, false}) {
        fs::remove(folder_ / "user-defaults.json");
        int asked = 0;
        auto prompt = [&](StoredTrackingAuthorization::Answer answer) {
            ++asked;
            answer(allowed);
        };
        auto expected =
            allowed ? TrackingAuthorizationStatus::authorized : TrackingAuthorizationStatus::denied;
        {
            // The inner scope ends this instance before the restarted one below reads the same
            // store.
            StoredTrackingAuthorization tracking(store(), prompt);
            std::optional<TrackingAuthorizationStatus> answer;
            tracking.requestAuthorization([&](TrackingAuthorizationStatus status) { answer = status; });
            EXPECT_EQ(answer, expected);
        }
        StoredTrackingAuthorization restarted(store(), prompt);
        EXPECT_EQ(restarted.status(), expected);
        std::optional<TrackingAuthorizationStatus> again;
        restarted.requestAuthorization([&](TrackingAuthorizationStatus status) { again = status; });
        EXPECT_EQ(again, expected);
        // The restarted instance answered from the stored value, so the prompt ran only once in
        // this round.
        EXPECT_EQ(asked, 1);
    }
}

// The prompt keeps its answer callbacks instead of calling them, so the question stays open while
// a second request arrives.
TEST_F(StartupSdksTest, RequestsMadeWhileThePromptIsUpShareItsOneAnswer) {
    std::vector<StoredTrackingAuthorization::Answer> shown;
    StoredTrackingAuthorization tracking(store(), [&](auto answer) { shown.push_back(std::move(answer)); });
    std::vector<TrackingAuthorizationStatus> answers;
    tracking.requestAuthorization([&](TrackingAuthorizationStatus status) { answers.push_back(status); });
    tracking.requestAuthorization([&](TrackingAuthorizationStatus status) { answers.push_back(status); });
    // The second request joins the open prompt instead of showing another one.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(answers.empty());

    shown[0](true);
    // The single answer reaches both waiting callbacks.
    EXPECT_EQ(answers, std::vector<TrackingAuthorizationStatus>(2, TrackingAuthorizationStatus::authorized));
    // A prompt that answers twice changes nothing the second time.
    shown[0](false);
    EXPECT_EQ(answers.size(), 2u);
    EXPECT_EQ(tracking.status(), TrackingAuthorizationStatus::authorized);
}

// The prompt passes reply, which starts as nullopt to mean no answer could be given.
TEST_F(StartupSdksTest, AQuestionThatCouldNotBePutStoresNothingAndIsAskedAgainLater) {
    int asked = 0;
    std::optional<bool> reply;
    StoredTrackingAuthorization tracking(store(), [&](auto answer) {
        ++asked;
        answer(reply);
    });
    std::optional<TrackingAuthorizationStatus> answer;
    tracking.requestAuthorization([&](TrackingAuthorizationStatus status) { answer = status; });
    EXPECT_EQ(answer, TrackingAuthorizationStatus::notDetermined);
    // An undetermined outcome writes nothing under statusKey.
    EXPECT_FALSE(store()->getString(StoredTrackingAuthorization::statusKey).has_value());

    reply = false;
    tracking.requestAuthorization([&](TrackingAuthorizationStatus status) { answer = status; });
    // Because nothing was stored, the second request shows the prompt again, and this time it
    // answers false.
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(answer, TrackingAuthorizationStatus::denied);
}

// The sink records "stored" whenever the status-change notification is posted, so the order in
// heard shows whether the announcement comes before the callback.
TEST_F(StartupSdksTest, StoringTheAnswerIsAnnouncedBeforeTheRequestHearsIt) {
    std::vector<std::string> heard;
    auto observation = foundation::NotificationCenter::defaultCenter()
                           .publisher(trackingAuthorizationStatusDidChangeNotification)
                           .sink([&](const foundation::Notification&) { heard.push_back("stored"); });
    std::optional<bool> reply;
    StoredTrackingAuthorization tracking(store(), [&](auto answer) { answer(reply); });
    tracking.requestAuthorization([&](TrackingAuthorizationStatus) { heard.push_back("answer"); });
    EXPECT_EQ(heard, std::vector<std::string>{"answer"});  // nothing stored, nothing announced

    reply = true;
    heard.clear();
    tracking.requestAuthorization([&](TrackingAuthorizationStatus) { heard.push_back("answer"); });
    // A definite answer is stored and announced first, then delivered to the request.
    EXPECT_EQ(heard, (std::vector<std::string>{"stored", "answer"}));
    heard.clear();
    tracking.requestAuthorization([&](TrackingAuthorizationStatus) { heard.push_back("answer"); });
    EXPECT_EQ(heard, std::vector<std::string>{"answer"});  // answered from the store: no change
}

// The ScopedReplacement installs this prompt in promptSlot until the end of the test. An instance
// built without its own prompt picks it up.
TEST_F(StartupSdksTest, StoresMadeWithoutAPromptUseTheInstalledOne) {
    int asked = 0;
    foundation::ScopedReplacement prompt(StoredTrackingAuthorization::promptSlot(),
                                         [&](StoredTrackingAuthorization::Answer answer) {
                                             ++asked;
                                             answer(false);
                                         });
    StoredTrackingAuthorization tracking(store());
    std::optional<TrackingAuthorizationStatus> answer;
    tracking.requestAuthorization([&](TrackingAuthorizationStatus status) { answer = status; });
    EXPECT_EQ(answer, TrackingAuthorizationStatus::denied);
    EXPECT_EQ(asked, 1);
}

TEST_F(StartupSdksTest, AStoredTextThatIsNoStatusReadsAsUndetermined) {
    // A text under statusKey that is not one of the recognised status spellings reads as
    // notDetermined. So does a bool stored under the same key.
    store()->setString(StoredTrackingAuthorization::statusKey, "Authorized");
    EXPECT_EQ(StoredTrackingAuthorization(store()).status(), TrackingAuthorizationStatus::notDetermined);
    store()->setBool(StoredTrackingAuthorization::statusKey, true);
    EXPECT_EQ(StoredTrackingAuthorization(store()).status(), TrackingAuthorizationStatus::notDetermined);
}

TEST_F(StartupSdksTest, ASetInTheSlotIsWhatCallersReachUntilThePreviousOneComesBack) {
    auto recorders = StartupSdks::logging(log(), store());
    {
        foundation::ScopedReplacement replacement(StartupSdks::slot(), recorders);
        EXPECT_EQ(StartupSdks::current().yandexMetrica, recorders.yandexMetrica);
        EXPECT_EQ(StartupSdks::current().firebaseApp, recorders.firebaseApp);
    }
    // After the replacement ends, the slot holds whatever it held before. That may be nothing, but
    // it is never this set.
    auto back = StartupSdks::slot().current();
    EXPECT_TRUE(!back || back->firebaseApp != recorders.firebaseApp);
}

}  // namespace
}  // namespace services
