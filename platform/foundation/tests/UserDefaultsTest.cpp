#include "foundation/UserDefaults.h"

#include <sys/stat.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "foundation/ScopedReplacement.h"
#include "testsupport/ScopedEnvironment.h"
#include "testsupport/TemporaryFolder.h"

namespace foundation {
namespace {

using ::testing::ElementsAre;
using ::testing::Optional;
using testsupport::ScopedEnvironment;

class UserDefaultsTest : public ::testing::Test {
protected:
    testsupport::TemporaryFolder folder;
    std::filesystem::path file = folder / "prefs" / "user-defaults.json";

    void writeFile(const std::string& contents) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << contents;
    }
    std::string readFile() const {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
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
    EXPECT_FALSE(std::filesystem::exists(file.parent_path()));
    defaults.setBool("flag", true);
    EXPECT_TRUE(std::filesystem::exists(file));
}

TEST_F(UserDefaultsTest, EveryKindSurvivesARestart) {
    const Data bytes{0x00, 0xff, 0x10, 0x80, 0x7f};
    {
        UserDefaults defaults(file);
        defaults.setBool("bool", true);
        defaults.setBool("false", false);
        defaults.setInteger("integer", -42);
        defaults.setInteger("max", std::numeric_limits<std::int64_t>::max());
        defaults.setInteger("min", std::numeric_limits<std::int64_t>::min());
        defaults.setDouble("double", 0.1);
        defaults.setDouble("whole double", 2.0);
        defaults.setString("string", "text with \"quotes\", \\ and ünïcödé");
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
    EXPECT_FALSE(reopened.contains("padded"));
    EXPECT_FALSE(std::filesystem::exists(file.parent_path() / "a"));
}

TEST_F(UserDefaultsTest, ReplacingAndRemovingArePersisted) {
    {
        UserDefaults defaults(file);
        defaults.setString("kept", "1");
        defaults.setString("changed", "old");
        defaults.setString("removed", "x");
        defaults.setBool("changed", true);
        defaults.remove("removed");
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
    EXPECT_THAT(defaults.getDouble("count"), Optional(3.0));
    EXPECT_EQ(defaults.getInteger("ratio"), std::nullopt);
    defaults.setDouble("count", 3.0);  // equal as numbers, but now a double
    EXPECT_EQ(defaults.getInteger("count"), std::nullopt);
    defaults.setInteger("count", 3);
    EXPECT_THAT(defaults.getInteger("count"), Optional(3));
}

TEST_F(UserDefaultsTest, NonFiniteDoublesReadAsAbsent) {
    UserDefaults defaults(file);
    for (double value : {std::nan(""), std::numeric_limits<double>::infinity()}) {
        defaults.setDouble("value", value);
        EXPECT_EQ(defaults.getDouble("value"), std::nullopt);
        EXPECT_EQ(UserDefaults(file).getDouble("value"), std::nullopt);
    }
}

TEST_F(UserDefaultsTest, DataOfEveryLengthAndByteRoundTrips) {
    Data all;
    for (int b = 0; b < 256; ++b) all.push_back(static_cast<std::uint8_t>(b));
    {
        UserDefaults defaults(file);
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
    for (int i = 0; i < 20; ++i) defaults.setInteger("count", i);
    EXPECT_THAT(folderEntries(), ElementsAre("user-defaults.json"));
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(UserDefaultsTest, AFailedWriteKeepsTheValueInMemory) {
    std::filesystem::create_directories(folder.path());
    std::ofstream(folder / "not-a-folder") << "x";
    UserDefaults defaults(folder / "not-a-folder" / "user-defaults.json");
    defaults.setString("name", "kept");
    EXPECT_THAT(defaults.getString("name"), Optional(std::string("kept")));
}

TEST_F(UserDefaultsTest, ConcurrentWritersLoseNothing) {
    {
        UserDefaults defaults(file);
        std::vector<std::thread> threads;
        for (int t = 0; t < 4; ++t) {
            threads.emplace_back([&defaults, t] {
                for (int i = 0; i < 25; ++i) {
                    std::string key = "thread " + std::to_string(t) + " value " + std::to_string(i);
                    defaults.setInteger(key, i);
                    (void)defaults.getInteger(key);
                }
            });
        }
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
};

class DamagedFileTest : public UserDefaultsTest, public ::testing::WithParamInterface<DamagedFile> {};

TEST_P(DamagedFileTest, KeepsEveryReadableMemberAndStaysUsable) {
    const DamagedFile& damaged = GetParam();
    writeFile(damaged.contents);
    {
        UserDefaults defaults(file);
        for (const char* key : {"a", "b", "c", "d"}) {
            bool kept = std::find(damaged.keptBooleans.begin(), damaged.keptBooleans.end(), key) !=
                        damaged.keptBooleans.end();
            EXPECT_EQ(defaults.getBool(key), kept ? std::optional<bool>(true) : std::nullopt)
                << "key " << key;
        }
        defaults.setString("after", "repair");
    }
    UserDefaults reopened(file);
    EXPECT_THAT(reopened.getString("after"), Optional(std::string("repair")));
    for (const auto& key : damaged.keptBooleans) EXPECT_THAT(reopened.getBool(key), Optional(true)) << key;
}

INSTANTIATE_TEST_SUITE_P(
    Corruption, DamagedFileTest,
    ::testing::Values(
        DamagedFile{"empty", "", {}}, DamagedFile{"whitespace", "  \n", {}},
        DamagedFile{"not_json", "vibration-on=true\n", {}}, DamagedFile{"a_list", "[true, true]", {}},
        DamagedFile{"a_bare_value", "true", {}}, DamagedFile{"binary", std::string("\0\xff\xfe{", 4), {}},
        DamagedFile{"cut_in_a_value", R"({"a": true, "b": true, "c": tr)", {"a", "b"}},
        DamagedFile{"cut_after_a_key", R"({"a": true, "b": true, "c":)", {"a", "b"}},
        DamagedFile{"cut_in_a_key", R"({"a": true, "b)", {"a"}},
        DamagedFile{"cut_in_a_nested_list", R"({"a": true, "list": [1, 2, {"x": )", {"a"}},
        DamagedFile{"cut_after_a_nested_object", R"({"a": true, "obj": {"x": [1]}, "b": true,)", {"a", "b"}},
        DamagedFile{"missing_close", R"({"a": true, "b": true)", {"a", "b"}},
        DamagedFile{"garbage_after", R"({"a": true, "b": true} trailing)", {"a", "b"}},
        DamagedFile{"bad_token_midway", R"({"a": true, "b": yes, "c": true})", {"a"}},
        DamagedFile{"invalid_utf8_midway", "{\"a\": true, \"s\": \"\xc3\x28\", \"b\": true}", {"a"}},
        DamagedFile{"duplicate_keys_last_wins", R"({"a": false, "a": true, "b": true})", {"a", "b"}}),
    [](const ::testing::TestParamInfo<DamagedFile>& info) { return std::string(info.param.name); });

TEST_F(UserDefaultsTest, ValuesOfTheWrongKindReadAsAbsentAndAreKept) {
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
        EXPECT_THAT(defaults.getString("flag"), Optional(std::string("true")));
        defaults.setBool("new", true);
    }
    UserDefaults reopened(file);
    for (const char* key :
         {"flag", "count", "name", "blob", "huge", "ratio", "nothing", "list", "object", "ok", "new"}) {
        EXPECT_TRUE(reopened.contains(key)) << key;
    }
    EXPECT_THAT(reopened.getDouble("count"), Optional(1.5));
}

TEST(UserDefaultsLocationTest, FollowsTheBaseDirectoryRules) {
    ScopedEnvironment environment;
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
    ScopedReplacement replacement(UserDefaults::slot(), mine);
    EXPECT_EQ(UserDefaults::standard(), mine);
    EXPECT_EQ(UserDefaults::standard()->path(), folder / "defaults.json");
}

}  // namespace
}  // namespace foundation
