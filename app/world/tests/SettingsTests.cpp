/*
 * Tests Settings over a UserDefaults file in a temporary folder, and FinishedTestsCoding, which
 * stores the set of finished vision tests. Each open() makes a new UserDefaults over the same
 * file, so building a second Settings after the first is gone stands for a restart. Tests write
 * through property assignment and read with value(). They check that defaults survive damaged,
 * mistyped or hostile stored data while the readable rest is kept. The last test puts two
 * instances on one file and checks that changes reach each other through the main queue and an
 * activation notification.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "foundation/ApplicationNotifications.h"
#include "foundation/NotificationCenter.h"
#include "testsupport/ManualMainQueue.h"
#include "testsupport/TemporaryFolder.h"
#include "world/FinishedTestsCoding.h"
#include "world/Settings.h"

namespace vistrel {
namespace {

// Copies the characters byte for byte, with no terminator.
foundation::Data bytes(std::string_view text) {
    return foundation::Data(text.begin(), text.end());
}

class SettingsStore : public ::testing::Test {
protected:
    // Every call opens the same file anew, so the stores it returns share nothing in memory.
    std::shared_ptr<foundation::UserDefaults> open() {
        return std::make_shared<foundation::UserDefaults>(folder_.path() / "user-defaults.json");
    }
    testsupport::TemporaryFolder folder_;
};

TEST_F(SettingsStore, ACleanStoreGivesTheDefaults) {
    Settings settings(open());
    EXPECT_TRUE(settings.vibrationOn.value());
    EXPECT_TRUE(settings.musicOn.value());
    EXPECT_TRUE(settings.soundFxOn.value());
    EXPECT_FALSE(settings.isOnboard.value());
    EXPECT_TRUE(settings.finishedTests.value().empty());
}

TEST_F(SettingsStore, PreferencesSurviveARestart) {
    {
        Settings settings(open());
        // Each assignment is written to the store; the end of the scope drops this instance before
        // the restart reads the file.
        settings.isOnboard = true;
        settings.vibrationOn = false;
        settings.soundFxOn = false;
        // finishedTests is changed by copying the set, inserting and assigning it back; inserting
        // visualAcuity twice still leaves one member.
        auto tests = settings.finishedTests.value();
        tests.insert(VisionTest::visualAcuity);
        settings.finishedTests = tests;
        tests.insert(VisionTest::visualAcuity);
        tests.insert(VisionTest::astigmatism);
        settings.finishedTests = tests;
    }
    Settings restarted(open());
    EXPECT_TRUE(restarted.isOnboard.value());
    EXPECT_FALSE(restarted.vibrationOn.value());
    // musicOn was never assigned, so it keeps its default.
    EXPECT_TRUE(restarted.musicOn.value());
    EXPECT_FALSE(restarted.soundFxOn.value());
    EXPECT_EQ(restarted.finishedTests.value(),
              (std::set<VisionTest>{VisionTest::visualAcuity, VisionTest::astigmatism}));
}

TEST_F(SettingsStore, AHostileFileCostsOnlyWhatCannotBeRead) {
    // One value nested 130 000 levels under a key the settings read, one bad byte in another.
    std::ofstream(folder_.path() / "user-defaults.json", std::ios::binary)
        << R"({"is-onboard": true, "vibration-on": )" << std::string(130'000, '[')
        << std::string(130'000, ']') << R"(, "music-on": "caf)" << '\xe9' << R"(", "sound-fx-on": false})";
    {
        Settings settings(open());
        EXPECT_TRUE(settings.vibrationOn.value()) << "the default";
        EXPECT_TRUE(settings.musicOn.value()) << "the default";
        EXPECT_TRUE(settings.isOnboard.value());
        EXPECT_FALSE(settings.soundFxOn.value());
        // Writing one key is expected to keep the readable keys from the hostile file, as the
        // restart below checks.
        settings.vibrationOn = false;
    }
    Settings restarted(open());
    EXPECT_FALSE(restarted.vibrationOn.value());
    EXPECT_TRUE(restarted.isOnboard.value());
    EXPECT_FALSE(restarted.soundFxOn.value());
}

TEST_F(SettingsStore, StoredTestsAreTheirRawValues) {
    auto defaults = open();
    Settings settings(defaults);
    settings.finishedTests = std::set<VisionTest>{VisionTest::visualAcuity};
    // The stored form is a compact JSON array of raw values.
    EXPECT_EQ(defaults->getData(Settings::finishedTestsKey), bytes(R"(["visual-acuity"])"));
}

TEST_F(SettingsStore, MistypedValuesGiveTheDefaults) {
    {
        auto defaults = open();
        // Each key gets a value of another type. None of them is converted, so every property
        // keeps its default.
        defaults->setString(Settings::vibrationOnKey, "no");
        defaults->setInteger(Settings::musicOnKey, 0);
        defaults->setDouble(Settings::soundFxOnKey, 0.0);
        defaults->setString(Settings::isOnboardKey, "true");
        defaults->setBool(Settings::finishedTestsKey, true);
    }
    Settings settings(open());
    EXPECT_TRUE(settings.vibrationOn.value());
    EXPECT_TRUE(settings.musicOn.value());
    EXPECT_TRUE(settings.soundFxOn.value());
    EXPECT_FALSE(settings.isOnboard.value());
    EXPECT_TRUE(settings.finishedTests.value().empty());
}

TEST_F(SettingsStore, ADamagedStoreFileGivesTheDefaults) {
    // The file ends part way through a value.
    std::ofstream(folder_.path() / "user-defaults.json") << R"({"is-onboard": tr)";
    Settings settings(open());
    EXPECT_FALSE(settings.isOnboard.value());
    settings.isOnboard = true;
    // A write after the damage is expected to replace the file with one that a new store can read.
    EXPECT_TRUE(Settings(open()).isOnboard.value());
}

TEST_F(SettingsStore, AnUnknownStoredTestDoesNotCostTheOthers) {
    // hearing is not a raw value of any VisionTest.
    open()->setData(Settings::finishedTestsKey, bytes(R"(["visual-acuity","hearing","astigmatism"])"));
    {
        Settings settings(open());
        EXPECT_EQ(settings.finishedTests.value(),
                  (std::set<VisionTest>{VisionTest::visualAcuity, VisionTest::astigmatism}));
        // The next finished test is recorded beside the ones already there.
        auto tests = settings.finishedTests.value();
        tests.insert(VisionTest::contrastVision);
        settings.finishedTests = tests;
    }
    // After the write the unknown member is gone, and the members read from the file are kept
    // beside the new one.
    EXPECT_EQ(Settings(open()).finishedTests.value(),
              (std::set<VisionTest>{VisionTest::visualAcuity, VisionTest::contrastVision,
                                    VisionTest::astigmatism}));
}

struct CodingCase {
    const char* stored;
    // nullopt means nothing could be read; an empty array gives an empty set instead.
    std::optional<std::set<VisionTest>> expected;
};

TEST(FinishedTestsCoding, KeepsEveryMemberThatCanBeRead) {
    using T = VisionTest;
    // Members that are not strings are skipped and reading goes on. Raw values must match exactly,
    // but the JSON escape for a hyphen is accepted. A missing comma ends reading, and so does an
    // object member in this damaged array; the members before that point are kept.
    const std::vector<CodingCase> cases{
        {R"([])", std::set<T>{}},
        {R"(["visual-acuity"])", std::set<T>{T::visualAcuity}},
        {R"(["visual-acuity","visual-acuity"])", std::set<T>{T::visualAcuity}},
        {R"(["color-blindness","hearing","astigmatism"])", std::set<T>{T::colorBlindness, T::astigmatism}},
        {R"(["visual-acuity", 7, null, ["astigmatism"], "visual-field"])",
         std::set<T>{T::visualAcuity, T::visualField}},
        {R"(["Visual-Acuity","visual_acuity"])", std::set<T>{}},
        {R"(["visual\u002dacuity"])", std::set<T>{T::visualAcuity}},
        // Damaged part way: what comes before the damage is kept.
        {R"(["visual-acuity","contr)", std::set<T>{T::visualAcuity}},
        {R"(["visual-acuity", "astigmatism",)", std::set<T>{T::visualAcuity, T::astigmatism}},
        {R"(  ["visual-field" "astigmatism"])", std::set<T>{T::visualField}},
        {R"(["visual-acuity", {"x": 1}, "astigmatism")", std::set<T>{T::visualAcuity}},
        {"[\"visual-acuity\",\"\xff\xfe\"]", std::set<T>{T::visualAcuity}},
        // Nothing readable at all.
        {R"({"visual-acuity": true})", std::nullopt},
        {R"("visual-acuity")", std::nullopt},
        {R"(garbage)", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FinishedTestsCoding::decode(bytes(c.stored)), c.expected) << c.stored;
    }
}

TEST(FinishedTestsCoding, EncodingReadsBack) {
    std::set<VisionTest> all(allVisionTests().begin(), allVisionTests().end());
    // Encoding every test, and the empty set, must read back unchanged; the empty set comes back
    // as an empty set, not nullopt.
    EXPECT_EQ(FinishedTestsCoding::decode(FinishedTestsCoding::encode(all)), all);
    EXPECT_EQ(FinishedTestsCoding::decode(FinishedTestsCoding::encode({})), std::set<VisionTest>{});
}

TEST_F(SettingsStore, TwoInstancesSharingTheStoreSeeEachOthersChanges) {
    testsupport::ManualMainQueue main;
    Settings first(open());
    Settings second(open());  // another Vistrel, over the same file
    std::vector<bool> vibration;
    // The sink receives the current value at once, so vibration starts with true.
    auto subscription = first.vibrationOn.publisher().sink([&](bool on) { vibration.push_back(on); });

    second.vibrationOn = false;
    second.finishedTests = std::set<VisionTest>{VisionTest::astigmatism};
    first.isOnboard = true;  // the first one's own change: the write merges the second's
    // Changes made by the other instance are expected to arrive only after the main queue is
    // flushed.
    main.flush();
    EXPECT_EQ(vibration, (std::vector<bool>{true, false}));
    EXPECT_EQ(first.finishedTests.value(), std::set<VisionTest>{VisionTest::astigmatism});

    // second is expected to pick up first's write only when the application becomes active, posted
    // here on the default centre.
    foundation::NotificationCenter::defaultCenter().post(foundation::applicationDidBecomeActiveNotification);
    main.flush();
    EXPECT_TRUE(second.isOnboard.value());

    // A restart sees all three writes, so neither instance's write lost the other's.
    Settings restarted(open());
    EXPECT_TRUE(restarted.isOnboard.value());
    EXPECT_FALSE(restarted.vibrationOn.value());
    EXPECT_EQ(restarted.finishedTests.value(), std::set<VisionTest>{VisionTest::astigmatism});
}

}  // namespace
}  // namespace vistrel
