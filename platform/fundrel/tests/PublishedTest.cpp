/*
 * Tests fundrel::Published over real UserDefaults files in a temporary folder. The fixture can
 * reopen the same file as a new store to mimic a restart. It builds either a
 * StandardUserDefaultsStorage or a DataUserDefaultsStorage<Tests>, whose codec turns a set of
 * names into newline-terminated text. The cases cover defaults on an empty store, persistence of
 * each assignment, writing before notifying, round trips of each plain kind, unreadable stored
 * values, and changes made by another process reaching subscribers on the main queue.
 */
#include "fundrel/Published.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/ApplicationNotifications.h"
#include "foundation/NotificationCenter.h"
#include "fundrel/DataUserDefaultsStorage.h"
#include "fundrel/StandardUserDefaultsStorage.h"
#include "testsupport/ManualMainQueue.h"
#include "testsupport/TemporaryFolder.h"

namespace fundrel {
namespace {

using foundation::Data;
using foundation::UserDefaults;
using ::testing::ElementsAre;
using ::testing::Optional;
using Tests = std::set<std::string>;

// A set of names encoded as newline-separated text; anything with a zero byte is rejected.
Data encodeTests(const Tests& tests) {
    // Each name is followed by a newline, so {"a", "b"} becomes the bytes a, newline, b, newline,
    // and an empty set gives no bytes.
    Data bytes;
    for (const auto& name : tests) {
        bytes.insert(bytes.end(), name.begin(), name.end());
        bytes.push_back('\n');
    }
    return bytes;
}

// Splits the bytes on newlines. A zero byte gives nullopt, and bytes left after the last newline
// throw. These are the two decoding failures that the unreadable-value test feeds to
// DataUserDefaultsStorage.
std::optional<Tests> decodeTests(const Data& bytes) {
    Tests tests;
    std::string current;
    for (auto byte : bytes) {
        if (byte == 0) return std::nullopt;
        if (byte == '\n') {
            tests.insert(std::move(current));
            current.clear();
        } else {
            current += static_cast<char>(byte);
        }
    }
    if (!current.empty()) throw std::runtime_error("unterminated");
    return tests;
}

class PersistedPublishedTest : public ::testing::Test {
protected:
    testsupport::TemporaryFolder folder;
    std::shared_ptr<UserDefaults> defaults = std::make_shared<UserDefaults>(folder / "defaults.json");

    // A fresh store over the same file, as after a restart.
    std::shared_ptr<UserDefaults> restart() {
        // Replaces defaults as well, so storages that plain() and encoded() build afterwards use
        // the reopened store.
        defaults = std::make_shared<UserDefaults>(folder / "defaults.json");
        return defaults;
    }
    StandardUserDefaultsStorage plain() { return StandardUserDefaultsStorage(defaults); }
    DataUserDefaultsStorage<Tests> encoded() {
        return DataUserDefaultsStorage<Tests>(encodeTests, decodeTests, defaults);
    }
};

TEST_F(PersistedPublishedTest, StartsFromTheDefaultOnAnEmptyStoreWithoutWritingIt) {
    Published<bool> vibrationOn(true, "vibration-on", plain());
    Published<bool> isOnboard(false, "is-onboard", plain());
    Published<Tests> finished(Tests{}, "finished-tests", encoded());
    EXPECT_TRUE(vibrationOn.value());
    EXPECT_FALSE(isOnboard.value());
    EXPECT_TRUE(finished.value().empty());
    // Reading a missing key must not write the default, so contains stays false.
    EXPECT_FALSE(defaults->contains("vibration-on"));
    EXPECT_FALSE(defaults->contains("finished-tests"));
}

TEST_F(PersistedPublishedTest, EveryAssignmentSurvivesARestart) {
    {
        Published<bool> isOnboard(false, "is-onboard", plain());
        Published<bool> vibrationOn(true, "vibration-on", plain());
        Published<Tests> finished(Tests{}, "finished-tests", encoded());
        isOnboard = true;
        vibrationOn = false;
        finished = Tests{"visual-acuity"};
        // The second assignment re-adds a name that is already present and adds astigmatism; the
        // restart must show this last set, not the first.
        auto more = finished.value();
        more.insert("visual-acuity");
        more.insert("astigmatism");
        finished = more;
    }
    // The properties above are gone, so the new store can only read what their assignments wrote
    // to the file.
    restart();
    Published<bool> isOnboard(false, "is-onboard", plain());
    Published<bool> vibrationOn(true, "vibration-on", plain());
    Published<Tests> finished(Tests{}, "finished-tests", encoded());
    EXPECT_TRUE(isOnboard.value());
    EXPECT_FALSE(vibrationOn.value());
    EXPECT_EQ(finished.value(), (Tests{"astigmatism", "visual-acuity"}));
}

TEST_F(PersistedPublishedTest, StoredValueIsWrittenBeforeSubscribersHearOfIt) {
    Published<std::int64_t> count(0, "count", plain());
    std::vector<std::optional<std::int64_t>> storedWhenHeard;
    // dropFirst skips the value delivered at subscription. Each sink call opens a fresh store over
    // the file, so it sees only what had been written there before subscribers were told.
    auto subscription = count.publisher().dropFirst().sink(
        [&](std::int64_t) { storedWhenHeard.push_back(restart()->getInteger("count")); });
    count = 5;
    // Assigning the same value again is still stored and announced, so two entries are heard.
    count = 5;
    EXPECT_THAT(storedWhenHeard, ElementsAre(Optional(5), Optional(5)));
}

TEST_F(PersistedPublishedTest, PlainValuesOfEveryKindRoundTrip) {
    {
        Published<int> level(0, "level", plain());
        Published<double> delay(0.5, "delay", plain());
        Published<std::string> cohort("none", "cohort", plain());
        Published<Data> blob(Data{}, "blob", plain());
        level = -3;
        delay = 0.25;
        cohort = "b";
        blob = Data{1, 2, 3};
    }
    restart();
    EXPECT_EQ(Published<int>(0, "level", plain()).value(), -3);
    EXPECT_EQ(Published<double>(0.5, "delay", plain()).value(), 0.25);
    EXPECT_EQ(Published<std::string>("none", "cohort", plain()).value(), "b");
    EXPECT_EQ(Published<Data>(Data{}, "blob", plain()).value(), (Data{1, 2, 3}));
}

TEST_F(PersistedPublishedTest, UnreadableStoredValuesGiveTheDefault) {
    // Each key holds something its property cannot read: text for a bool, 300 for an int8_t (over
    // 127), -1 for an unsigned, text for encoded data, bytes with a zero byte (decoding gives
    // nullopt), and bytes with no final newline (decoding throws).
    defaults->setString("vibration-on", "yes");
    defaults->setInteger("small", 300);
    defaults->setInteger("unsigned", -1);
    defaults->setString("not-data", "%%%");
    defaults->setData("bad-bytes", Data{'a', 0, '\n'});
    defaults->setData("throws", Data{'a'});
    EXPECT_TRUE(Published<bool>(true, "vibration-on", plain()).value());
    EXPECT_EQ(Published<std::int8_t>(7, "small", plain()).value(), 7);
    EXPECT_EQ(Published<unsigned>(7u, "unsigned", plain()).value(), 7u);
    EXPECT_EQ(Published<Tests>(Tests{"x"}, "not-data", encoded()).value(), Tests{"x"});
    EXPECT_EQ(Published<Tests>(Tests{"x"}, "bad-bytes", encoded()).value(), Tests{"x"});
    EXPECT_EQ(Published<Tests>(Tests{"x"}, "throws", encoded()).value(), Tests{"x"});
}

TEST_F(PersistedPublishedTest, AssigningOverAnUnreadableValueReplacesIt) {
    defaults->setString("vibration-on", "yes");
    Published<bool> vibrationOn(true, "vibration-on", plain());
    // The stored text is replaced by a bool, because write goes through setBool whatever the key
    // held before.
    vibrationOn = false;
    EXPECT_THAT(restart()->getBool("vibration-on"), Optional(false));
}

TEST_F(PersistedPublishedTest, PublisherGivesTheStoredValueFirst) {
    defaults->setBool("music-on", false);
    Published<bool> musicOn(true, "music-on", plain());
    std::vector<bool> seen;
    // Subscribing first delivers the value read from the store, before any assignment.
    auto subscription = musicOn.publisher().sink([&](bool on) { seen.push_back(on); });
    musicOn = true;
    EXPECT_THAT(seen, ElementsAre(false, true));
}

TEST_F(PersistedPublishedTest, AChangeAnotherProcessMadeIsAnnouncedOnTheMainQueueOnceTheStoreSeesIt) {
    // Main-queue work is held until flush, which separates where a change is seen from where it is
    // announced.
    testsupport::ManualMainQueue main;
    const auto mine = defaults;
    Published<bool> musicOn(true, "music-on", plain());
    Published<Tests> finished(Tests{}, "finished-tests", encoded());
    std::vector<bool> heard;
    auto subscription = musicOn.publisher().sink([&](bool on) { heard.push_back(on); });

    // Another process's store over the same file.
    UserDefaults other(folder / "defaults.json");
    // Writes through this second store reach the properties only once mine notices them, here at
    // the notification posted below.
    other.setBool("music-on", false);
    other.setData("finished-tests", encodeTests({"astigmatism"}));
    // No property uses this key, so it must add nothing to what is heard.
    other.setBool("unrelated", true);
    // The application becoming active is when a person who edited the file, or used another
    // instance, comes back.
    foundation::NotificationCenter::defaultCenter().post(foundation::applicationDidBecomeActiveNotification);
    EXPECT_THAT(heard, ElementsAre(true)) << "announced on the main queue, not where the change was seen";
    main.flush();
    EXPECT_THAT(heard, ElementsAre(true, false));
    EXPECT_FALSE(musicOn.value());
    EXPECT_EQ(finished.value(), Tests{"astigmatism"});

    // Removed elsewhere: back to the default, which is not written back; seen at a read.
    other.remove("music-on");
    // The zero byte makes decoding fail, so finished falls back to its default Tests{} while the
    // bytes stay stored.
    other.setData("finished-tests", Data{'a', 0});
    // Here the contains call on mine, not a notification, is the read that notices both outside
    // changes, and its answer already shows the removal.
    EXPECT_FALSE(mine->contains("music-on"));
    main.flush();
    EXPECT_THAT(heard, ElementsAre(true, false, true));
    EXPECT_EQ(finished.value(), Tests{}) << "unreadable: the default";
    // The property went back to its default of true without writing it, so the key stays absent
    // from the file; the unreadable finished-tests bytes are left in place.
    EXPECT_FALSE(restart()->contains("music-on"));
    EXPECT_TRUE(restart()->contains("finished-tests"));

    // A change to the value the property already holds says nothing.
    other.setBool("music-on", true);
    // The key is back and mine notices it, but true equals the value musicOn already holds, so
    // nothing is announced after the flush.
    EXPECT_TRUE(mine->contains("music-on"));
    main.flush();
    EXPECT_THAT(heard, ElementsAre(true, false, true));
}

}  // namespace
}  // namespace fundrel
