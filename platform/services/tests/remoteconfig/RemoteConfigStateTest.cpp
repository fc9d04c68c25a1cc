/*
 * Checks that RemoteConfigState saves its fetched and active maps, last fetch status and last
 * fetch time to a JSON file, and loads them back unchanged. Loading never fails outright: a
 * missing, malformed, wrongly shaped, non-UTF-8 or too deeply nested file loads as the default
 * empty state. Files in an older two-space-indented layout still load, and saving them again
 * writes the compact form. An unknown numeric fetch status falls back to noFetchYet while the
 * other fields are kept.
 */
#include "services/remoteconfig/RemoteConfigState.h"

#include <gtest/gtest.h>

#include "testsupport/TemporaryFolder.h"

namespace services {
namespace {

TEST(RemoteConfigState, RoundTripsThroughItsFile) {
    testsupport::TemporaryFolder folder;
    RemoteConfigState state;
    state.fetched = {{"source", "remote"}, {"user_cohort", "b"}};
    state.active = {{"source", "local"}};
    state.lastFetchStatus = RemoteConfigFetchStatus::success;
    // The fractional part .25 is exact in binary, so comparing the loaded state with == also shows
    // the double is written without rounding.
    state.lastFetchTime = 1'800'000'123.25;

    // The test never creates "nested", so this save succeeds only if save makes the missing parent
    // directory itself.
    auto file = folder / "nested" / "state.json";
    ASSERT_TRUE(state.save(file));
    EXPECT_EQ(RemoteConfigState::load(file), state);
    // A successful save must leave no file with the ".tmp" suffix next to the target.
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".tmp"));
}

TEST(RemoteConfigState, UnreadableFilesStartFromTheEmptyState) {
    testsupport::TemporaryFolder folder;
    // Each text is rejected for a different reason: empty, broken syntax, an array at the root, a
    // non-string value in active, a non-object active, a byte that is never UTF-8, a stored value
    // whose own text nests too deeply, and a whole file nested 100,000 levels deep.
    const std::string contents[] = {
        "",
        "{ not json",
        "[1, 2]",
        R"({"active": {"a": 1}})",
        R"({"active": "text"})",
        "{\"active\": {\"a\": \"\xff\"}}",
        // As an earlier version could store it, before documents were bounded in depth.
        R"({"active": {"a": "b", "deep": ")" + std::string(100'000, '[') + std::string(100'000, ']') +
            R"("}})",
        std::string(100'000, '[') + std::string(100'000, ']'),
    };
    for (const auto& text : contents) {
        EXPECT_EQ(RemoteConfigState::load(folder.write("state.json", text)), RemoteConfigState{})
            << testing::PrintToString(text);
    }
    // A path that was never written loads as the default state too, with no error.
    EXPECT_EQ(RemoteConfigState::load(folder / "missing.json"), RemoteConfigState{});
}

TEST(RemoteConfigState, FilesWrittenByEarlierVersionsStillRead) {
    testsupport::TemporaryFolder folder;
    // Earlier versions indented the object by two spaces.
    auto state = RemoteConfigState::load(folder.write("state.json", R"({
  "active": {
    "user_cohort": "b"
  },
  "fetched": {
    "user_cohort": "c"
  },
  "lastFetchStatus": 1,
  "lastFetchTime": 1800000000.5
}
)"));
    EXPECT_EQ(state.active.at("user_cohort"), "b");
    EXPECT_EQ(state.fetched.at("user_cohort"), "c");
    EXPECT_EQ(state.lastFetchStatus, RemoteConfigFetchStatus::success);
    EXPECT_EQ(state.lastFetchTime, 1800000000.5);

    // Saving to the same path overwrites the indented file.
    ASSERT_TRUE(state.save(folder / "state.json"));
    // Only the size is compared. The compact text plus one trailing newline is much shorter than
    // the indented original, so a save that kept the old layout would fail here.
    EXPECT_EQ(std::filesystem::file_size(folder / "state.json"),
              std::string(R"({"active":{"user_cohort":"b"},"fetched":{"user_cohort":"c"},)"
                          R"("lastFetchStatus":1,"lastFetchTime":1800000000.5})"
                          "\n")
                  .size())
        << "written compactly";
}

TEST(RemoteConfigState, AnUnknownFetchStatusReadsAsNoFetchYet) {
    testsupport::TemporaryFolder folder;
    auto state = RemoteConfigState::load(
        folder.write("state.json", R"({"active": {"a": "b"}, "lastFetchStatus": 9})"));
    // Status 9 is not a known value, so it reads as noFetchYet. The active entry beside it still
    // loads, which shows one bad field does not discard the whole file.
    EXPECT_EQ(state.lastFetchStatus, RemoteConfigFetchStatus::noFetchYet);
    EXPECT_EQ(state.active.at("a"), "b");
}

}  // namespace
}  // namespace services
