/*
 * Tests UserDefaults, a typed key-value store kept as one JSON object in a file, as seen from one
 * process. The fixture points each store at a file inside a folder that does not exist yet. Its
 * helpers write the file in place, replace it as another process would, and read back bytes,
 * parsed JSON or the folder's entries. Typed values are checked by reopening a store on the same
 * file. Further tests cover damaged, oversized and non-regular files, merging with changes another
 * process made between reads and writes, announcements of those changes on a manual main queue,
 * and the default file location.
 */
#include "foundation/UserDefaults.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/BoundedJsonParser.h"
#include "foundation/ScopedReplacement.h"
#include "testsupport/ManualMainQueue.h"
#include "testsupport/ScopedEnvironment.h"
#include "testsupport/TemporaryFolder.h"

namespace foundation {
namespace {

using ::testing::ElementsAre;
using ::testing::Optional;
using ::testing::UnorderedElementsAre;
using testsupport::ScopedEnvironment;

class UserDefaultsTest : public ::testing::Test {
protected:
    testsupport::TemporaryFolder folder;
    // The prefs folder is not created here, so a test can observe whether the store creates it.
    std::filesystem::path file = folder / "prefs" / "user-defaults.json";

    void writeFile(const std::string& contents) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << contents;
    }
    // The file as another process leaves it: written beside it and renamed over it, as this store
    // and most programs write, so it is a new file.
    void replaceFile(const std::string& contents) {
        // The temporary file sits in the same folder, so rename replaces the store file in one
        // step with a file of a new identity.
        const auto temporary = file.parent_path() / ".outside";
        std::ofstream(temporary, std::ios::binary) << contents;
        std::filesystem::rename(temporary, file);
    }
    std::string readFile() const { return readBytes(file); }
    // Text that is not valid JSON yields a discarded value instead of throwing, and that value
    // compares unequal to any expected object.
    nlohmann::json fileObject() const { return nlohmann::json::parse(readFile(), nullptr, false); }
    static std::string readBytes(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Names come back in directory order, which is unspecified, so callers compare them unordered.
    std::vector<std::string> folderEntries() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(file.parent_path())) {
            names.push_back(entry.path().filename().string());
        }
        return names;
    }
};

TEST_F(UserDefaultsTest, MissingFileIsAnEmptyStoreAndNothingIsWrittenUntilAChange) {
    UserDefaults defaults(file);
    EXPECT_FALSE(defaults.contains("anything"));
    EXPECT_EQ(defaults.getBool("anything"), std::nullopt);
    // Reading a missing file creates nothing, not even the parent folder. The first set creates
    // both.
    EXPECT_FALSE(std::filesystem::exists(file.parent_path()));
    defaults.setBool("flag", true);
    EXPECT_TRUE(std::filesystem::exists(file));
}

TEST_F(UserDefaultsTest, EveryKindSurvivesARestart) {
    // Covers 0x00, 0xff and the bytes on either side of 0x80.
    const Data bytes{0x00, 0xff, 0x10, 0x80, 0x7f};
    {
        UserDefaults defaults(file);
        defaults.setBool("bool", true);
        defaults.setBool("false", false);
        defaults.setInteger("integer", -42);
        defaults.setInteger("max", std::numeric_limits<std::int64_t>::max());
        defaults.setInteger("min", std::numeric_limits<std::int64_t>::min());
        defaults.setDouble("double", 0.1);
        // A double with no fraction stays a double: 2.0 must not come back as an integer once the
        // file is reread.
        defaults.setDouble("whole double", 2.0);
        defaults.setString("string", "text with \"quotes\", \\ and ünïcödé");
        // Empty text and empty data are values, distinct from an absent key, and must read back as
        // present.
        defaults.setString("empty", "");
        defaults.setData("data", bytes);
        defaults.setData("no bytes", {});
    }
    UserDefaults reopened(file);
    EXPECT_THAT(reopened.getBool("bool"), Optional(true));
    EXPECT_THAT(reopened.getBool("false"), Optional(false));
    EXPECT_THAT(reopened.getInteger("integer"), Optional(-42));
    EXPECT_THAT(reopened.getInteger("max"), Optional(std::numeric_limits<std::int64_t>::max()));
    EXPECT_THAT(reopened.getInteger("min"), Optional(std::numeric_limits<std::int64_t>::min()));
    EXPECT_THAT(reopened.getDouble("double"), Optional(0.1));
    EXPECT_THAT(reopened.getDouble("whole double"), Optional(2.0));
    EXPECT_EQ(reopened.getInteger("whole double"), std::nullopt);
    EXPECT_THAT(reopened.getString("string"), Optional(std::string("text with \"quotes\", \\ and ünïcödé")));
    EXPECT_THAT(reopened.getString("empty"), Optional(std::string()));
    EXPECT_THAT(reopened.getData("data"), Optional(bytes));
    EXPECT_THAT(reopened.getData("no bytes"), Optional(Data{}));
}

TEST_F(UserDefaultsTest, KeysAreKeptVerbatim) {
    // Keys containing spaces, path separators, dots and non-ASCII letters, plus the empty key,
    // must all be stored exactly as given.
    const std::vector<std::string> keys{"is-onboard",
                                        "disposable_event_Tracking Permision",
                                        "com.kavro-zented.notifications.authorizationStatus",
                                        "a/b/../c",
                                        " padded ",
                                        "",
                                        "ключ",
                                        "dot.ted"};
    {
        UserDefaults defaults(file);
        for (std::size_t i = 0; i < keys.size(); ++i)
            defaults.setInteger(keys[i], static_cast<std::int64_t>(i));
    }
    UserDefaults reopened(file);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        EXPECT_THAT(reopened.getInteger(keys[i]), Optional(static_cast<std::int64_t>(i)))
            << "key: " << keys[i];
    }
    // "padded" is absent because " padded " was not trimmed. No folder "a" exists, so "a/b/../c"
    // was never used as a path.
    EXPECT_FALSE(reopened.contains("padded"));
    EXPECT_FALSE(std::filesystem::exists(file.parent_path() / "a"));
}

TEST_F(UserDefaultsTest, ReplacingAndRemovingArePersisted) {
    {
        UserDefaults defaults(file);
        defaults.setString("kept", "1");
        defaults.setString("changed", "old");
        defaults.setString("removed", "x");
        // Setting a bool over a string replaces the kind as well, so the string getter now answers
        // nullopt.
        defaults.setBool("changed", true);
        defaults.remove("removed");
        // Removing a key that was never set changes nothing and must not fail.
        defaults.remove("never there");
        EXPECT_FALSE(defaults.contains("removed"));
        EXPECT_EQ(defaults.getString("changed"), std::nullopt);
    }
    UserDefaults reopened(file);
    EXPECT_THAT(reopened.getString("kept"), Optional(std::string("1")));
    EXPECT_THAT(reopened.getBool("changed"), Optional(true));
    EXPECT_FALSE(reopened.contains("removed"));
}

TEST_F(UserDefaultsTest, WholeNumbersReadAsDoublesButFractionsNeverReadAsIntegers) {
    UserDefaults defaults(file);
    defaults.setInteger("count", 3);
    defaults.setDouble("ratio", 2.5);
    // The stored kind decides what a getter answers. The integer 3 is readable as 3.0, but 2.5 has
    // no integer reading.
    EXPECT_THAT(defaults.getDouble("count"), Optional(3.0));
    EXPECT_EQ(defaults.getInteger("ratio"), std::nullopt);
    defaults.setDouble("count", 3.0);  // equal as numbers, but now a double
    EXPECT_EQ(defaults.getInteger("count"), std::nullopt);
    defaults.setInteger("count", 3);
    EXPECT_THAT(defaults.getInteger("count"), Optional(3));
}

TEST_F(UserDefaultsTest, NonFiniteDoublesReadAsAbsent) {
    UserDefaults defaults(file);
    // JSON has no NaN or infinity, so neither value reads back as a double, whether from this
    // store's memory or from a freshly opened store that reads the file.
    for (double value : {std::nan(""), std::numeric_limits<double>::infinity()}) {
        defaults.setDouble("value", value);
        EXPECT_EQ(defaults.getDouble("value"), std::nullopt);
        // A new store for each value rereads the file that the first store just wrote.
        EXPECT_EQ(UserDefaults(file).getDouble("value"), std::nullopt);
    }
}

TEST_F(UserDefaultsTest, DataOfEveryLengthAndByteRoundTrips) {
    Data all;
    // all holds each byte value from 0 to 255 once, in order.
    for (int b = 0; b < 256; ++b) all.push_back(static_cast<std::uint8_t>(b));
    {
        UserDefaults defaults(file);
        // Prefixes of all with lengths 0 through 7, each under its own key, and then all 256 bytes
        // under one key.
        for (std::size_t length = 0; length <= 7; ++length) {
            defaults.setData("bytes " + std::to_string(length), Data(all.begin(), all.begin() + length));
        }
        defaults.setData("all", all);
    }
    UserDefaults reopened(file);
    for (std::size_t length = 0; length <= 7; ++length) {
        EXPECT_THAT(reopened.getData("bytes " + std::to_string(length)),
                    Optional(Data(all.begin(), all.begin() + length)));
    }
    EXPECT_THAT(reopened.getData("all"), Optional(all));
}

TEST_F(UserDefaultsTest, WritesLeaveOnlyTheStoreFileReadableByItsOwnerOnly) {
    UserDefaults defaults(file);
    // Twenty writes in a row must leave no temporary files behind.
    for (int i = 0; i < 20; ++i) defaults.setInteger("count", i);
    EXPECT_THAT(folderEntries(), UnorderedElementsAre("user-defaults.json", "user-defaults.json.lock"))
        << "the lock file stays: removing it would let two processes lock two different files";
    for (const char* name : {"user-defaults.json", "user-defaults.json.lock"}) {
        struct stat info {};
        ASSERT_EQ(::stat((file.parent_path() / name).c_str(), &info), 0);
        // Only the owner's read and write bits: mode 0600, checked for both the store file and the
        // lock file.
        EXPECT_EQ(info.st_mode & 0777, 0600u) << name;
    }
}

TEST_F(UserDefaultsTest, AFailedWriteKeepsTheValueInMemory) {
    std::filesystem::create_directories(folder.path());
    // A regular file stands where the store's folder would go, so creating the folder fails, and
    // with it every write.
    std::ofstream(folder / "not-a-folder") << "x";
    UserDefaults defaults(folder / "not-a-folder" / "user-defaults.json");
    defaults.setString("name", "kept");
    // After the failed write, the value is still answered from memory.
    EXPECT_THAT(defaults.getString("name"), Optional(std::string("kept")));
}

TEST_F(UserDefaultsTest, ConcurrentWritersLoseNothing) {
    {
        UserDefaults defaults(file);
        std::vector<std::thread> threads;
        // Four threads write 25 distinct keys each, 100 keys in all, through one shared store, and
        // read each key back straight after setting it.
        for (int t = 0; t < 4; ++t) {
            threads.emplace_back([&defaults, t] {
                for (int i = 0; i < 25; ++i) {
                    std::string key = "thread " + std::to_string(t) + " value " + std::to_string(i);
                    defaults.setInteger(key, i);
                    (void)defaults.getInteger(key);
                }
            });
        }
        // The scope ends by destroying the store. A reopened store must then find all 100 keys,
        // each holding its own index i.
        for (auto& thread : threads) thread.join();
    }
    UserDefaults reopened(file);
    for (int t = 0; t < 4; ++t) {
        for (int i = 0; i < 25; ++i) {
            EXPECT_THAT(reopened.getInteger("thread " + std::to_string(t) + " value " + std::to_string(i)),
                        Optional(i));
        }
    }
}

struct DamagedFile {
    const char* name;
    std::string contents;
    std::vector<std::string> keptBooleans;  // keys "a", "b", ... that must read back as true
    bool readWhole = false;                 // nothing to keep aside before the first write
};

void PrintTo(const DamagedFile& damaged, std::ostream* out) {
    *out << damaged.name;
}

class DamagedFileTest : public UserDefaultsTest, public ::testing::WithParamInterface<DamagedFile> {};

TEST_P(DamagedFileTest, KeepsEveryReadableMemberAndStaysUsable) {
    const DamagedFile& damaged = GetParam();
    // The damaged text is in place before the store opens, so the store's first read meets it.
    writeFile(damaged.contents);
    {
        UserDefaults defaults(file);
        for (const char* key : {"a", "b", "c", "d"}) {
            bool kept = std::find(damaged.keptBooleans.begin(), damaged.keptBooleans.end(), key) !=
                        damaged.keptBooleans.end();
            // Each of "a" to "d" must read true exactly when the case lists it as kept, and read
            // as absent otherwise.
            EXPECT_EQ(defaults.getBool(key), kept ? std::optional<bool>(true) : std::nullopt)
                << "key " << key;
        }
        // A write after the damage must succeed and keep every kept key, as the reopened store
        // below checks.
        defaults.setString("after", "repair");
    }
    UserDefaults reopened(file);
    EXPECT_THAT(reopened.getString("after"), Optional(std::string("repair")));
    for (const auto& key : damaged.keptBooleans) EXPECT_THAT(reopened.getBool(key), Optional(true)) << key;
    const auto kept = file.parent_path() / "user-defaults.json.damaged";
    // Files that read whole, such as an empty one, get no copy. Every other case must leave a
    // byte-for-byte copy of the original beside the store.
    if (damaged.readWhole) {
        EXPECT_FALSE(std::filesystem::exists(kept));
    } else {
        EXPECT_EQ(readBytes(kept), damaged.contents) << "the damaged original is kept beside the store";
    }
}

// Each case keeps the readable members around the damage. In bad_token_midway the unreadable "b":
// yes is dropped, but "c" after it is kept. In nul_byte_after_a_value, "c", whose value is
// followed by a NUL byte, is lost, while "a" and "b" stay. A nesting exactly maxDepth deep reads
// whole, while one level more counts as damage. Duplicate keys are not damage: the last one wins.
INSTANTIATE_TEST_SUITE_P(
    Corruption, DamagedFileTest,
    ::testing::Values(
        DamagedFile{"empty", "", {}, true}, DamagedFile{"whitespace", "  \n", {}, true},
        DamagedFile{"not_json", "vibration-on=true\n", {}}, DamagedFile{"a_list", "[true, true]", {}},
        DamagedFile{"a_bare_value", "true", {}}, DamagedFile{"binary", std::string("\0\xff\xfe{", 4), {}},
        DamagedFile{"cut_in_a_value", R"({"a": true, "b": true, "c": tr)", {"a", "b"}},
        DamagedFile{"cut_after_a_key", R"({"a": true, "b": true, "c":)", {"a", "b"}},
        DamagedFile{"cut_in_a_key", R"({"a": true, "b)", {"a"}},
        DamagedFile{"cut_in_a_nested_list", R"({"a": true, "list": [1, 2, {"x": )", {"a"}},
        DamagedFile{"cut_after_a_nested_object", R"({"a": true, "obj": {"x": [1]}, "b": true,)", {"a", "b"}},
        DamagedFile{"missing_close", R"({"a": true, "b": true)", {"a", "b"}},
        DamagedFile{"cut_in_a_number", R"({"a": true, "n": 12)", {"a"}},
        DamagedFile{"garbage_after", R"({"a": true, "b": true} trailing)", {"a", "b"}},
        DamagedFile{"comma_before_the_end", R"({"a": true, "b": true,})", {"a", "b"}},
        DamagedFile{"bad_token_midway", R"({"a": true, "b": yes, "c": true})", {"a", "c"}},
        DamagedFile{"missing_colon", R"({"a": true, "x" 1, "b": true})", {"a", "b"}},
        DamagedFile{"key_not_a_text", R"({"a": true, 7: 1, "b": true})", {"a", "b"}},
        DamagedFile{"invalid_utf8_midway", "{\"a\": true, \"s\": \"\xc3\x28\", \"b\": true}", {"a", "b"}},
        DamagedFile{"latin1_byte_in_a_value", "{\"a\": true, \"s\": \"caf\xe9\", \"b\": true}", {"a", "b"}},
        DamagedFile{"latin1_byte_in_a_key", "{\"a\": true, \"caf\xe9\": 1, \"b\": true}", {"a", "b"}},
        DamagedFile{"lone_surrogate", R"({"a": true, "s": "\ud800", "b": true})", {"a", "b"}},
        DamagedFile{"nul_byte_after_a_value",
                    std::string(R"({"a": true, "c": true)") + '\0' + R"(junk, "b": true})",
                    {"a", "b"}},
        DamagedFile{"nested_past_the_bound",
                    R"({"a": true, "deep": )" + std::string(BoundedJsonParser::maxDepth + 1, '[') +
                        std::string(BoundedJsonParser::maxDepth + 1, ']') + R"(, "b": true})",
                    {"a", "b"}},
        DamagedFile{"nested_to_the_bound",
                    R"({"a": true, "deep": )" + std::string(BoundedJsonParser::maxDepth, '[') +
                        std::string(BoundedJsonParser::maxDepth, ']') + R"(, "b": true})",
                    {"a", "b"},
                    true},
        DamagedFile{"duplicate_keys_last_wins", R"({"a": false, "a": true, "b": true})", {"a", "b"}, true}),
    [](const ::testing::TestParamInfo<DamagedFile>& info) { return std::string(info.param.name); });

TEST_F(UserDefaultsTest, OneBadByteCostsOnlyItsOwnEntryAndTheOriginalIsKeptAside) {
    // Builds {"key 1": "value 1", ..., "key 9": "value 9"}.
    std::string contents = "{";
    for (int i = 1; i <= 9; ++i) {
        if (i > 1) contents += ", ";
        contents += "\"key " + std::to_string(i) + "\": \"value " + std::to_string(i) + "\"";
    }
    contents += "}";
    // Replaces the "a" of "value 2" with 0xe1. That byte opens a three-byte UTF-8 sequence that
    // the following "l" cannot continue, so only "key 2" becomes unreadable.
    contents[contents.find("value 2") + 1] = '\xe1';  // a Latin-1 byte where UTF-8 is due
    writeFile(contents);
    {
        UserDefaults defaults(file);
        EXPECT_FALSE(defaults.contains("key 2"));
        // Two writes, yet only one copy: the original is set aside before the first write, and the
        // second write already finds a whole file.
        defaults.setBool("changed", true);
        defaults.setBool("changed again", true);
    }
    UserDefaults reopened(file);
    for (int i = 1; i <= 9; ++i) {
        if (i == 2) continue;
        EXPECT_THAT(reopened.getString("key " + std::to_string(i)), Optional("value " + std::to_string(i)));
    }
    EXPECT_THAT(folderEntries(), UnorderedElementsAre("user-defaults.json", "user-defaults.json.damaged",
                                                      "user-defaults.json.lock"))
        << "one copy of the original, before the first write only";
    EXPECT_EQ(readBytes(file.parent_path() / "user-defaults.json.damaged"), contents);
}

TEST_F(UserDefaultsTest, AnEarlierKeptOriginalIsNeverReplaced) {
    // Each damaged original gets a name of its own, first .damaged and then .damaged-2, and the
    // earlier copy is left as it was.
    writeFile("{\"a\": tru");
    UserDefaults(file).setBool("first", true);
    writeFile("{\"b\": fals");
    UserDefaults(file).setBool("second", true);
    EXPECT_EQ(readBytes(file.parent_path() / "user-defaults.json.damaged"), "{\"a\": tru");
    EXPECT_EQ(readBytes(file.parent_path() / "user-defaults.json.damaged-2"), "{\"b\": fals");
}

TEST_F(UserDefaultsTest, FilesWrittenByEarlierVersionsStillRead) {
    // Earlier versions wrote the object indented by two spaces.
    writeFile(
        "{\n  \"finished-tests\": \"WyJ2aXN1YWwtYWN1aXR5Il0=\",\n  \"is-onboard\": true,\n"
        "  \"ratio\": 0.5\n}\n");
    {
        UserDefaults defaults(file);
        EXPECT_THAT(defaults.getBool("is-onboard"), Optional(true));
        EXPECT_THAT(defaults.getDouble("ratio"), Optional(0.5));
        EXPECT_THAT(defaults.getString("finished-tests"), Optional(std::string("WyJ2aXN1YWwtYWN1aXR5Il0=")));
        defaults.setBool("vibration-on", false);
    }
    // The rewrite is compact: no indentation and no spaces, one line ending in a newline, with
    // every member of the old file kept.
    EXPECT_EQ(readFile(),
              "{\"finished-tests\":\"WyJ2aXN1YWwtYWN1aXR5Il0=\",\"is-onboard\":true,\"ratio\":0.5,"
              "\"vibration-on\":false}\n");
    EXPECT_THAT(folderEntries(), UnorderedElementsAre("user-defaults.json", "user-defaults.json.lock"))
        << "a whole file needs no copy";
}

// A file nested `depth` levels deep under `key`, beside two plain members.
std::string fileWithNestedList(const std::string& key, std::size_t depth) {
    // For key "list" and depth 2 this gives {"before": true, "list": [[]], "after": "kept"}.
    return R"({"before": true, ")" + key + R"(": )" + std::string(depth, '[') + std::string(depth, ']') +
           R"(, "after": "kept"})";
}

TEST_F(UserDefaultsTest, ValuesNestedPastTheBoundReadAsAbsentUnderAnyKey) {
    // Deep enough to overflow the stack of any walk that recurses once per level.
    const std::size_t depth = 130'000;
    // Once with the deep value under the key the test reads, and once under another key. Either
    // way "before" and "after" survive and the deep value reads as absent.
    for (const char* key : {"vibration-on", "unrelated"}) {
        SCOPED_TRACE(key);
        writeFile(fileWithNestedList(key, depth));
        const auto sizeBefore = std::filesystem::file_size(file);
        {
            UserDefaults defaults(file);
            EXPECT_EQ(defaults.getBool("vibration-on"), std::nullopt) << "absent: the default applies";
            EXPECT_FALSE(defaults.contains(key));
            EXPECT_THAT(defaults.getBool("before"), Optional(true));
            defaults.setBool("vibration-on", false);
        }
        UserDefaults reopened(file);
        EXPECT_THAT(reopened.getBool("vibration-on"), Optional(false));
        EXPECT_THAT(reopened.getString("after"), Optional(std::string("kept")));
        // Under 100 bytes, because the rewritten file holds only the short members and not the
        // deep value.
        EXPECT_LT(std::filesystem::file_size(file), 100u);
        const auto kept = file.parent_path() / "user-defaults.json.damaged";
        EXPECT_EQ(std::filesystem::file_size(kept), sizeBefore) << "the deep value is kept aside, not lost";
        // Removing the folder lets the second pass start clean, so its copy is named .damaged
        // again rather than .damaged-2.
        std::filesystem::remove_all(file.parent_path());
    }
}

TEST_F(UserDefaultsTest, AWriteIsNoLargerThanWhatWasRead) {
    // Nested as deep as the bound allows; written indented, this would grow with the square of
    // the depth.
    writeFile(fileWithNestedList("list", BoundedJsonParser::maxDepth));
    // maxDepth levels are still within the bound, so the list is kept and written back, yet
    // compactly enough that the file does not grow.
    const auto sizeBefore = std::filesystem::file_size(file);
    UserDefaults(file).setBool("before", false);
    EXPECT_LE(std::filesystem::file_size(file), sizeBefore);
    EXPECT_TRUE(UserDefaults(file).contains("list"));
}

struct SpecialFile {
    const char* name;
    std::function<void(const std::filesystem::path&)> make;
    const char* report;
    // A device is not the test's to risk: it is only read.
    bool changed = true;
};

void PrintTo(const SpecialFile& special, std::ostream* out) {
    *out << special.name;
}

class SpecialFileTest : public UserDefaultsTest, public ::testing::WithParamInterface<SpecialFile> {};

TEST_P(SpecialFileTest, IsNeitherReadNorReplacedAndTheStoreRunsInMemory) {
    std::filesystem::create_directories(file.parent_path());
    // Puts a directory, a FIFO or a link to a device where the store file belongs, inside an
    // existing prefs folder.
    GetParam().make(file);
    // symlink_status does not follow links, so in the /dev/zero case the recorded type is that of
    // the link itself.
    const auto type = std::filesystem::symlink_status(file).type();
    ::testing::internal::CaptureStderr();
    {
        UserDefaults defaults(file);
        EXPECT_FALSE(defaults.contains("is-onboard"));
        if (GetParam().changed) {
            defaults.setBool("is-onboard", true);
            EXPECT_THAT(defaults.getBool("is-onboard"), Optional(true));
        }
        // A second store on the same path, opened after the first one's change, sees nothing,
        // because neither store writes to the special file.
        UserDefaults again(file);
        EXPECT_FALSE(again.contains("is-onboard"));
    }
    const std::string errors = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::filesystem::symlink_status(file).type(), type) << "left as it was";
    // Only the special entry remains: no lock file, temporary or damaged copy was made beside it.
    EXPECT_THAT(folderEntries(), ElementsAre("user-defaults.json"));
    EXPECT_THAT(errors, ::testing::HasSubstr(GetParam().report));
    // Exactly one line of complaint across both stores and the change.
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << "reported once: " << errors;
}

// Opening a FIFO for reading blocks until a writer appears, and reading /dev/zero never reaches
// end of file, so a store that read either one would stall the test.
INSTANTIATE_TEST_SUITE_P(
    InPlaceOfTheFile, SpecialFileTest,
    ::testing::Values(
        SpecialFile{"directory", [](const auto& path) { std::filesystem::create_directory(path); },
                    "a directory"},
        SpecialFile{"fifo", [](const auto& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }, "a FIFO"},
        SpecialFile{"link_to_dev_zero",
                    [](const auto& path) { std::filesystem::create_symlink("/dev/zero", path); },
                    "a character device", false}),
    [](const ::testing::TestParamInfo<SpecialFile>& info) { return std::string(info.param.name); });

TEST_F(UserDefaultsTest, AFileLargerThanTheBoundIsNotReadButKeptAside) {
    // Over 5 MiB of text in a single value, enough to pass the store's size bound.
    const std::string large = R"({"a": ")" + std::string(5 * 1024 * 1024, 'x') + R"("})";
    writeFile(large);
    ::testing::internal::CaptureStderr();
    {
        UserDefaults defaults(file);
        EXPECT_FALSE(defaults.contains("a"));
        defaults.setBool("b", true);
    }
    EXPECT_THAT(::testing::internal::GetCapturedStderr(), ::testing::HasSubstr("larger than"));
    EXPECT_THAT(UserDefaults(file).getBool("b"), Optional(true));
    // The copy is made even though the file was never read, and its size must equal the
    // original's.
    EXPECT_EQ(std::filesystem::file_size(file.parent_path() / "user-defaults.json.damaged"), large.size());
}

TEST_F(UserDefaultsTest, ASymlinkedFileIsWrittenThroughToItsTarget) {
    // The target lives in another folder and is reached from prefs through a relative link.
    const auto elsewhere = folder / "dotfiles" / "vistrel.json";
    std::filesystem::create_directories(elsewhere.parent_path());
    std::ofstream(elsewhere) << R"({"kept": 1})";
    std::filesystem::create_directories(file.parent_path());
    std::filesystem::create_symlink("../dotfiles/vistrel.json", file);

    UserDefaults(file).setBool("is-onboard", true);

    EXPECT_TRUE(std::filesystem::is_symlink(file));
    EXPECT_THAT(folderEntries(), UnorderedElementsAre("user-defaults.json", "user-defaults.json.lock"))
        << "no temporary file left beside the link, whose lock is beside it";
    UserDefaults target(elsewhere);
    EXPECT_THAT(target.getBool("is-onboard"), Optional(true));
    EXPECT_THAT(target.getInteger("kept"), Optional(1));
    // The target's folder still holds only the target: the write reached it through the link and
    // left no temporary or lock there.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(elsewhere.parent_path()),
                            std::filesystem::directory_iterator()),
              1);
}

TEST_F(UserDefaultsTest, ValuesOfTheWrongKindReadAsAbsentAndAreKept) {
    // Each key holds a value of the wrong kind for the getter used below. "huge" is 2^64 - 1,
    // beyond the int64 range.
    writeFile(R"({
        "flag": "true", "count": 1.5, "name": 7, "blob": "not base64!", "huge": 18446744073709551615,
        "ratio": "0.5", "nothing": null, "list": [1, 2], "object": {"x": 1}, "ok": true
    })");
    {
        UserDefaults defaults(file);
        EXPECT_EQ(defaults.getBool("flag"), std::nullopt);
        EXPECT_EQ(defaults.getInteger("count"), std::nullopt);
        EXPECT_EQ(defaults.getString("name"), std::nullopt);
        EXPECT_EQ(defaults.getData("blob"), std::nullopt);
        EXPECT_EQ(defaults.getInteger("huge"), std::nullopt);
        EXPECT_EQ(defaults.getDouble("ratio"), std::nullopt);
        EXPECT_EQ(defaults.getBool("nothing"), std::nullopt);
        EXPECT_EQ(defaults.getString("list"), std::nullopt);
        EXPECT_EQ(defaults.getData("object"), std::nullopt);
        EXPECT_THAT(defaults.getBool("ok"), Optional(true));
        // The same value is readable through the getter of its own kind: "flag" holds text.
        EXPECT_THAT(defaults.getString("flag"), Optional(std::string("true")));
        defaults.setBool("new", true);
    }
    UserDefaults reopened(file);
    for (const char* key :
         {"flag", "count", "name", "blob", "huge", "ratio", "nothing", "list", "object", "ok", "new"}) {
        // The write of "new" must keep every value that reads as absent because of its kind,
        // rather than drop it.
        EXPECT_TRUE(reopened.contains(key)) << key;
    }
    EXPECT_THAT(reopened.getDouble("count"), Optional(1.5));
}

// What the store answers for `keys`, as JSON: whole numbers and texts as they are.
nlohmann::json viewOf(const UserDefaults& defaults, const nlohmann::json& keys) {
    auto view = nlohmann::json::object();
    for (const auto& [key, unused] : keys.items()) {
        if (auto number = defaults.getInteger(key)) {
            view[key] = *number;
        } else if (auto text = defaults.getString(key)) {
            view[key] = *text;
        } else if (defaults.contains(key)) {
            view[key] = "another kind";
        }
    }
    return view;
}

struct OutsideChange {
    const char* name;
    std::string before;                          // the file when the store opens
    std::function<void(UserDefaults&)> earlier;  // this process's changes before the other's
    std::optional<std::string> outside;          // what another process leaves; none: it deletes the file
    std::function<void(UserDefaults&)> own;      // this process's changes after that
    nlohmann::json after;                        // the file at the end
};

void PrintTo(const OutsideChange& change, std::ostream* out) {
    *out << change.name;
}

class OutsideChangeTest : public UserDefaultsTest, public ::testing::WithParamInterface<OutsideChange> {};

TEST_P(OutsideChangeTest, OwnChangesWinForTheirKeysAndEveryOtherKeyComesFromTheFile) {
    const OutsideChange& change = GetParam();
    writeFile(change.before);
    UserDefaults defaults(file);
    // The earlier changes are written at once, before the outside change happens.
    if (change.earlier) change.earlier(defaults);
    if (change.outside) {
        // A replaced file has a new identity, so the store notices it. Deleting the file takes
        // away every key it held.
        replaceFile(*change.outside);
    } else {
        std::filesystem::remove(file);
    }
    change.own(defaults);

    EXPECT_EQ(fileObject(), change.after);
    // Every key any version of the file held: the store answers as the file does.
    auto keys = nlohmann::json::parse(change.before);
    keys.update(nlohmann::json::parse(change.outside.value_or("{}")));
    keys.update(change.after);
    EXPECT_EQ(viewOf(defaults, keys), change.after);
    // A fresh store reading the final file must answer the same as the store that did the merging.
    EXPECT_EQ(viewOf(UserDefaults(file), keys), change.after);
    EXPECT_FALSE(std::filesystem::exists(file.parent_path() / "user-defaults.json.damaged"));
}

// In own_change_wins_for_its_key, the file {"a": 1} becomes {"a": 5, "b": 5}, and this process
// then sets a to 2. So a is 2, from the own change, and b is 5, from the file. In the last case, a
// was set and written before the outside change, so the file's 5 wins.
INSTANTIATE_TEST_SUITE_P(Merge, OutsideChangeTest,
                         ::testing::Values(OutsideChange{"another_processs_new_key_is_kept",
                                                         R"({"a": 1})",
                                                         nullptr,
                                                         R"({"a": 1, "c": 3})",
                                                         [](UserDefaults& d) { d.setInteger("b", 2); },
                                                         {{"a", 1}, {"b", 2}, {"c", 3}}},
                                           OutsideChange{"another_processs_change_is_kept",
                                                         R"({"a": 1, "b": 1})",
                                                         nullptr,
                                                         R"({"a": 9, "b": 1})",
                                                         [](UserDefaults& d) { d.setInteger("b", 2); },
                                                         {{"a", 9}, {"b", 2}}},
                                           OutsideChange{"another_processs_change_of_kind_is_kept",
                                                         R"({"a": 1})",
                                                         nullptr,
                                                         R"({"a": "text"})",
                                                         [](UserDefaults& d) { d.setInteger("b", 2); },
                                                         {{"a", "text"}, {"b", 2}}},
                                           OutsideChange{"another_processs_removal_is_kept",
                                                         R"({"a": 1, "b": 1})",
                                                         nullptr,
                                                         R"({"b": 1})",
                                                         [](UserDefaults& d) { d.setInteger("c", 1); },
                                                         {{"b", 1}, {"c", 1}}},
                                           OutsideChange{"a_deleted_file_removes_every_other_key",
                                                         R"({"a": 1, "b": 1})",
                                                         nullptr,
                                                         std::nullopt,
                                                         [](UserDefaults& d) { d.setInteger("c", 1); },
                                                         {{"c", 1}}},
                                           OutsideChange{"own_change_wins_for_its_key",
                                                         R"({"a": 1})",
                                                         nullptr,
                                                         R"({"a": 5, "b": 5})",
                                                         [](UserDefaults& d) { d.setInteger("a", 2); },
                                                         {{"a", 2}, {"b", 5}}},
                                           OutsideChange{"own_change_wins_over_a_removal",
                                                         R"({"a": 1, "b": 1})",
                                                         nullptr,
                                                         R"({"b": 1})",
                                                         [](UserDefaults& d) { d.setInteger("a", 2); },
                                                         {{"a", 2}, {"b", 1}}},
                                           OutsideChange{"own_removal_wins_for_its_key",
                                                         R"({"a": 1, "b": 1})",
                                                         nullptr,
                                                         R"({"a": 7, "b": 1, "c": 1})",
                                                         [](UserDefaults& d) { d.remove("a"); },
                                                         {{"b", 1}, {"c", 1}}},
                                           OutsideChange{"own_removal_of_a_key_only_the_file_has",
                                                         R"({})",
                                                         nullptr,
                                                         R"({"a": 1, "b": 1})",
                                                         [](UserDefaults& d) { d.remove("a"); },
                                                         {{"b", 1}}},
                                           OutsideChange{"an_own_change_already_written_is_not_own_any_more",
                                                         R"({})",
                                                         [](UserDefaults& d) { d.setInteger("a", 1); },
                                                         R"({"a": 5})",
                                                         [](UserDefaults& d) { d.setInteger("b", 1); },
                                                         {{"a", 5}, {"b", 1}}}),
                         [](const ::testing::TestParamInfo<OutsideChange>& info) {
                             return std::string(info.param.name);
                         });

struct Edit {
    const char* name;
    // Turns the file {"a":1} into one where "a" is 2 or 22, keeping what `name` says.
    std::function<void(const std::filesystem::path&, const timespec& modified)> edit;
    // Whether the store must notice the edit on its next read.
    bool seen;
};

void PrintTo(const Edit& edit, std::ostream* out) {
    *out << edit.name;
}

void writeInPlace(const std::filesystem::path& path, const std::string& contents) {
    // in, out and trunc together open the existing file and empty it, keeping its identity instead
    // of making a new file.
    std::ofstream(path, std::ios::binary | std::ios::in | std::ios::out | std::ios::trunc) << contents;
}

void setModified(const std::filesystem::path& path, timespec modified) {
    // UTIME_OMIT leaves the access time alone, so only the modification time is set.
    const timespec times[2] = {{0, UTIME_OMIT}, modified};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

class IdentityTest : public UserDefaultsTest, public ::testing::WithParamInterface<Edit> {};

TEST_P(IdentityTest, AReadLooksAtTheFilesIdentitySizeAndTimeAndReadsItAgainWhenAnyChanged) {
    writeFile(R"({"a":1})");
    UserDefaults defaults(file);
    ASSERT_THAT(defaults.getInteger("a"), Optional(1));
    struct stat before {};
    ASSERT_EQ(::stat(file.c_str(), &before), 0);

    // Every edit keeps or restores the original modification time, so only what the case names
    // differs.
    GetParam().edit(file, before.st_mtim);

    // When identity, size and time all match, the store keeps its copy and answers the old 1, even
    // though the bytes now say 2.
    if (GetParam().seen) {
        EXPECT_NE(defaults.getInteger("a"), std::optional<std::int64_t>(1)) << "read again";
    } else {
        EXPECT_THAT(defaults.getInteger("a"), Optional(1)) << "one look at the file, not a read, per read";
    }
}

INSTANTIATE_TEST_SUITE_P(OutsideEdits, IdentityTest,
                         ::testing::Values(Edit{"a_new_file_of_the_same_size_and_time",
                                                [](const auto& path, const timespec& modified) {
                                                    // Same size and same time, but a new file moved into
                                                    // place by rename.
                                                    const auto beside = path.parent_path() / "new";
                                                    std::ofstream(beside, std::ios::binary) << R"({"a":2})";
                                                    setModified(beside, modified);
                                                    std::filesystem::rename(beside, path);
                                                },
                                                true},
                                           Edit{"the_same_file_of_the_same_size_a_nanosecond_later",
                                                [](const auto& path, timespec modified) {
                                                    writeInPlace(path, R"({"a":2})");
                                                    // One nanosecond more, wrapping within the second:
                                                    // 999'999'999 becomes 0, which is still a different
                                                    // time.
                                                    modified.tv_nsec = (modified.tv_nsec + 1) % 1'000'000'000;
                                                    setModified(path, modified);
                                                },
                                                true},
                                           Edit{"the_same_file_and_time_of_another_size",
                                                [](const auto& path, const timespec& modified) {
                                                    // {"a":22} is 8 bytes against 7, so only the size
                                                    // differs.
                                                    writeInPlace(path, R"({"a":22})");
                                                    setModified(path, modified);
                                                },
                                                true},
                                           Edit{"the_same_file_size_and_time",
                                                [](const auto& path, const timespec& modified) {
                                                    writeInPlace(path, R"({"a":2})");
                                                    setModified(path, modified);
                                                },
                                                false}),
                         [](const ::testing::TestParamInfo<Edit>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(UserDefaultsTest, AFileDamagedAfterItWasReadIsKeptAsideAndItsReadableEntriesAreMerged) {
    writeFile(R"({"a": 1, "b": 1, "c": 1})");
    UserDefaults defaults(file);
    defaults.setInteger("mine", 1);

    // "a" and "c" are readable, "bad" has an unreadable value, and "b" is cut off before its value
    // ends.
    const std::string damaged = R"({"a": 2, "bad": yes, "c": 3, "b": tr)";
    replaceFile(damaged);
    EXPECT_THAT(defaults.getInteger("a"), Optional(2)) << "a readable entry";
    EXPECT_THAT(defaults.getInteger("c"), Optional(3)) << "a readable entry after a damaged one";
    EXPECT_THAT(defaults.getInteger("b"), Optional(1)) << "cut off: what was known stays";
    EXPECT_FALSE(defaults.contains("bad"));
    EXPECT_THAT(defaults.getInteger("mine"), Optional(1));

    // This is the first write after the damage, so the damaged version is copied aside now, and
    // "b" keeps its known 1.
    defaults.setInteger("mine", 2);
    EXPECT_EQ(readBytes(file.parent_path() / "user-defaults.json.damaged"), damaged);
    EXPECT_EQ(fileObject(), (nlohmann::json{{"a", 2}, {"b", 1}, {"c", 3}, {"mine", 2}}));

    // Damaged again later, and noticed only by the write: kept too, under a name of its own.
    const std::string again = R"({"a": 3, "mine": 1, "x)";
    // "mine" was already written as 2, so it is no longer this process's own change, and the
    // file's 1 wins. "b", absent from the cut file, stays 1, and "c" goes because of this
    // process's removal.
    replaceFile(again);
    defaults.remove("c");
    EXPECT_EQ(readBytes(file.parent_path() / "user-defaults.json.damaged-2"), again);
    EXPECT_EQ(fileObject(), (nlohmann::json{{"a", 3}, {"b", 1}, {"mine", 1}}))
        << "the other's change of a key this process changed before the last write is taken";
    EXPECT_EQ(readBytes(file.parent_path() / "user-defaults.json.damaged"), damaged) << "never replaced";
}

TEST_F(UserDefaultsTest, AFileDamagedAndRepairedBeforeTheNextWriteNeedsNoCopy) {
    writeFile(R"({"a": 1})");
    UserDefaults defaults(file);
    replaceFile(R"({"a": 2, "b": tr)");
    EXPECT_THAT(defaults.getInteger("a"), Optional(2));
    replaceFile(R"({"a": 3, "b": true})");
    // The write finds a whole file again, so it makes no copy and takes the repaired values.
    defaults.setInteger("c", 1);
    EXPECT_EQ(fileObject(), (nlohmann::json{{"a", 3}, {"b", true}, {"c", 1}}));
    EXPECT_FALSE(std::filesystem::exists(file.parent_path() / "user-defaults.json.damaged"));
}

TEST_F(UserDefaultsTest, AFileGrownPastTheBoundAfterItWasReadIsKeptAsideAndWhatWasKnownStays) {
    writeFile(R"({"a": 1})");
    UserDefaults defaults(file);
    const std::string large = R"({"a": 2, "x": ")" + std::string(5 * 1024 * 1024, 'x') + R"("})";
    replaceFile(large);
    ::testing::internal::CaptureStderr();
    // The write finds the file past the bound, sets it aside, and keeps "a" at its last known 1
    // instead of the 2 it cannot read.
    defaults.setInteger("b", 1);
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::filesystem::file_size(file.parent_path() / "user-defaults.json.damaged"), large.size());
    EXPECT_EQ(fileObject(), (nlohmann::json{{"a", 1}, {"b", 1}}));
}

TEST_F(UserDefaultsTest, ChangesAnotherProcessMadeAreAnnouncedOnTheMainQueueAndItsOwnAreNot) {
    testsupport::ManualMainQueue main;
    writeFile(R"({"a": 1, "b": 1, "c": 1})");
    UserDefaults defaults(file);
    std::vector<std::vector<std::string>> heard;
    // Each announcement delivers the list of keys that another process changed.
    auto subscription = defaults.outsideChanges().sink([&](const auto& keys) { heard.push_back(keys); });
    defaults.setInteger("mine", 1);
    defaults.remove("b");
    // Nothing reaches the sink before main.flush(), and this process's own set and remove queue
    // nothing.
    main.flush();
    EXPECT_TRUE(heard.empty()) << "its own changes";

    // Changed, kind changed, removed, added, and the key this process wrote last time.
    replaceFile(R"({"a": 2, "c": "1", "d": 1, "mine": 5, "b": 1})");
    defaults.setInteger("e", 1);  // the write sees them
    EXPECT_TRUE(heard.empty()) << "on the main queue, not where they were seen";
    main.flush();
    ASSERT_EQ(heard.size(), 1u);
    // Five keys: "a" changed, "c" changed kind, "d" was added, "b" is back after this process
    // removed it, and "mine" changed after this process wrote it. "e" is this process's own write.
    EXPECT_THAT(heard[0], UnorderedElementsAre("a", "b", "c", "d", "mine"));

    // A new file holding the values the store already has. The read notices the new file but finds
    // no key that differs.
    replaceFile(R"({"a": 2, "c": "1", "d": 1, "mine": 5, "b": 1, "e": 1})");  // the same values
    EXPECT_THAT(defaults.getInteger("a"), Optional(2));
    main.flush();
    EXPECT_EQ(heard.size(), 1u) << "a new version with nothing changed says nothing";
}

TEST_F(UserDefaultsTest, ALockFileThatIsNotARegularFileIsSaidOnceAndTheStoreStillWrites) {
    // A folder stands where the lock file goes, so the lock cannot be taken.
    std::filesystem::create_directories(file.parent_path() / "user-defaults.json.lock");
    UserDefaults defaults(file);
    ::testing::internal::CaptureStderr();
    defaults.setBool("written", true);
    defaults.setBool("again", true);
    const std::string errors = ::testing::internal::GetCapturedStderr();
    EXPECT_THAT(UserDefaults(file).getBool("again"), Optional(true));
    EXPECT_THAT(errors, ::testing::HasSubstr("written without its lock"));
    // Two writes, but one complaint.
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << "said once: " << errors;
}

TEST(UserDefaultsLocationTest, FollowsTheBaseDirectoryRules) {
    ScopedEnvironment environment;
    // An absolute XDG_DATA_HOME is used as it is. A relative one is ignored in favor of
    // HOME/.local/share, the same result as when the variable is unset.
    environment.set("XDG_DATA_HOME", "/data/home");
    environment.set("HOME", "/home/someone");
    EXPECT_EQ(UserDefaults::standardLocation(), "/data/home/vistrel/user-defaults.json");
    environment.set("XDG_DATA_HOME", "relative/path");
    EXPECT_EQ(UserDefaults::standardLocation(), "/home/someone/.local/share/vistrel/user-defaults.json");
    environment.set("XDG_DATA_HOME", std::nullopt);
    EXPECT_EQ(UserDefaults::standardLocation(), "/home/someone/.local/share/vistrel/user-defaults.json");
}

TEST(UserDefaultsStandardTest, TestsInstallTheirOwnStandardStore) {
    testsupport::TemporaryFolder folder;
    auto mine = std::make_shared<UserDefaults>(folder / "defaults.json");
    // While replacement lives, standard() returns the store installed here, with its own path.
    ScopedReplacement replacement(UserDefaults::slot(), mine);
    EXPECT_EQ(UserDefaults::standard(), mine);
    EXPECT_EQ(UserDefaults::standard()->path(), folder / "defaults.json");
}

}  // namespace
}  // namespace foundation
