/*
 * Tests ThirdPartyKeys::read, which takes a settings file path and a lookup for environment
 * variables and yields the tenjin and metrica keys. The table test covers where a key comes from
 * and which forms are accepted. A non-empty variable beats the file, and each key is checked on
 * its own, so one bad key does not drop the other. A second test points the path at files that
 * must not be read, and a third checks where configLocation puts the file.
 */
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "testsupport/ScopedEnvironment.h"
#include "testsupport/TemporaryFolder.h"
#include "world/ThirdPartyKeys.h"

namespace vistrel {
namespace {

constexpr const char* kTenjin = "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345";
constexpr const char* kOtherTenjin = "00000000000000000000000000000000";
constexpr const char* kMetrica = "0f1e2d3c-4b5a-6978-8a9b-acbdcedf0123";

// One row of the table. An empty file means none is written, and an empty expected key means read
// must accept none.
struct KeysCase {
    const char* name;
    std::string file;
    std::map<std::string, std::string> environment;
    std::string tenjin;
    std::string metrica;
};

TEST(ThirdPartyKeys, ComeFromTheEnvironmentOrTheSettingsFileAndMustBeWellFormed) {
    const std::vector<KeysCase> cases{
        {"nothing configured", "", {}, "", ""},
        {"from the file",
         std::string("# keys\ntenjin-api-key = ") + kTenjin + "\nmetrica-api-key=" + kMetrica +
             "  # analytics\n",
         {},
         kTenjin,
         kMetrica},
        {"the environment wins",
         std::string("tenjin-api-key = ") + kTenjin,
         {{"VISTREL_TENJIN_API_KEY", kOtherTenjin}, {"VISTREL_METRICA_API_KEY", kMetrica}},
         kOtherTenjin,
         kMetrica},
        {"an empty variable leaves the file",
         std::string("tenjin-api-key = ") + kTenjin,
         {{"VISTREL_TENJIN_API_KEY", ""}},
         kTenjin,
         ""},
        {"lower-case tenjin key", "tenjin-api-key = abcdefghijklmnopqrstuvwxyz012345", {}, "", ""},
        {"short tenjin key", "tenjin-api-key = ABC", {}, "", ""},
        {"metrica key without dashes", "metrica-api-key = 0f344fafdd1738f48ad34cd1abb53f8f", {}, "", ""},
        {"an invalid key costs only itself",
         std::string("tenjin-api-key = x\nmetrica-api-key = ") + kMetrica,
         {},
         "",
         kMetrica},
        {"unknown lines are ignored", "garbage\n=\napi = 1\n", {}, "", ""},
    };
    for (const auto& c : cases) {
        testsupport::TemporaryFolder folder;
        auto file = folder.path() / "settings.conf";
        // With an empty file nothing is written, so "nothing configured" reads a path that does
        // not exist.
        if (!c.file.empty()) std::ofstream(file) << c.file;
        // Stands in for getenv: an unset name gives nullptr, while a name mapped to "" gives an
        // empty string, which read must treat as unset.
        auto environment = [&](const char* name) -> const char* {
            auto found = c.environment.find(name);
            return found == c.environment.end() ? nullptr : found->second.c_str();
        };
        ThirdPartyKeys keys = ThirdPartyKeys::read(file, environment);
        EXPECT_EQ(keys.tenjinApiKey, c.tenjin) << c.name;
        EXPECT_EQ(keys.metricaApiKey, c.metrica) << c.name;
    }
}

TEST(ThirdPartyKeys, OnlyARegularSettingsFileIsRead) {
    testsupport::TemporaryFolder folder;
    ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0600), 0);  // would block the start for ever
    std::filesystem::create_directory(folder / "folder");
    // Holds a well-formed key followed by 128 KiB of '#', so only its size can make read refuse
    // it.
    folder.write("large", std::string("tenjin-api-key = ") + kTenjin + "\n" + std::string(128 * 1024, '#'));
    const auto noEnvironment = [](const char*) -> const char* { return nullptr; };
    ::testing::internal::CaptureStderr();
    for (const auto& special :
         {folder / "fifo", std::filesystem::path("/dev/zero"), folder / "folder", folder / "large"}) {
        const auto file = folder / ("settings.conf via " + special.filename().string());
        // Each target is reached through a symlink, so read must check the type and size of what
        // the link leads to, not of the link itself.
        std::filesystem::create_symlink(special, file);
        ThirdPartyKeys keys = ThirdPartyKeys::read(file, noEnvironment);
        EXPECT_EQ(keys.tenjinApiKey, "") << special;
    }
    const std::string errors = ::testing::internal::GetCapturedStderr();
    // Four refused files, one stderr line each.
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 4) << errors;
}

TEST(ThirdPartyKeys, LiveInTheUsersConfigFolder) {
    // Points the config folder at a fixed path for this scope only, so the expected location is
    // that folder plus vistrel/settings.conf.
    testsupport::ScopedEnvironment configHome("XDG_CONFIG_HOME", "/tmp/config-home");
    EXPECT_EQ(ThirdPartyKeys::configLocation(),
              std::filesystem::path("/tmp/config-home/vistrel/settings.conf"));
}

}  // namespace
}  // namespace vistrel
