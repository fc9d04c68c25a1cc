/*
 * Exercises AtomicFile's bounded reads, its replacement of a file through symbolic links, the
 * identity it reports for each replacement, and the copy it keeps beside a target. Each test
 * builds its files in a fresh TemporaryFolder, and contentsOf reads them back without going
 * through AtomicFile, so AtomicFile is never checked with itself. What failing reads print on
 * standard error is captured, both to check its wording and to keep it out of the test log.
 */
#include "foundation/AtomicFile.h"

#include <sys/stat.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <tuple>

#include "testsupport/TemporaryFolder.h"

namespace foundation {
namespace {

using Status = AtomicFile::ReadStatus;

// Reads the whole file as raw bytes. A file that cannot be opened gives an empty string rather
// than an error.
std::string contentsOf(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The bound is inclusive: five bytes pass a bound of 5 and fail one of 4, and a refused read
// returns no partial contents. A path through a regular file, such as f/below a file, counts as
// missing just like an absent one, and neither prints anything. Only the oversize and directory
// cases write to standard error.
TEST(AtomicFileRead, ReadsRegularFilesUpToTheBoundOnly) {
    testsupport::TemporaryFolder folder;
    const auto file = folder.write("f", "12345");
    EXPECT_EQ(AtomicFile::read(file, 5).status, Status::read);
    EXPECT_EQ(AtomicFile::read(file, 5).contents, "12345");
    EXPECT_EQ(AtomicFile::read(folder.write("empty", ""), 5).status, Status::read);

    ::testing::internal::CaptureStderr();
    EXPECT_EQ(AtomicFile::read(file, 4).status, Status::tooLarge);
    EXPECT_EQ(AtomicFile::read(file, 4).contents, "");
    EXPECT_EQ(AtomicFile::read(folder / "missing", 5).status, Status::missing);
    EXPECT_EQ(AtomicFile::read(folder / "f" / "below a file", 5).status, Status::missing);
    EXPECT_EQ(AtomicFile::read(folder.path(), 5).status, Status::notRegular);
    const std::string errors = ::testing::internal::GetCapturedStderr();
    EXPECT_THAT(errors, ::testing::HasSubstr("larger than 4 bytes"));
    EXPECT_THAT(errors, ::testing::HasSubstr("a directory"));
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 2)
        << "a missing file is not worth a word: " << errors;
}

TEST(AtomicFileRead, ReadsFilesWhoseSizeTheSystemDoesNotTell) {
    // Kernel files report no size; the bound holds on what is read.
    EXPECT_EQ(AtomicFile::read("/proc/self/status", 1 << 20).status, Status::read);
    EXPECT_FALSE(AtomicFile::read("/proc/self/status", 1 << 20).contents.empty());
    ::testing::internal::CaptureStderr();
    // Eight bytes is less than the status file holds, so the read stops at the bound even though
    // the system gave no size to check first.
    EXPECT_EQ(AtomicFile::read("/proc/self/status", 8).status, Status::tooLarge);
    ::testing::internal::GetCapturedStderr();
}

// The first link holds an absolute path and the second a path relative to its own folder a, so the
// chain covers both ways a link can name its target.
TEST(AtomicFileReplace, WritesThroughAChainOfLinksAndLeavesTheLinks) {
    testsupport::TemporaryFolder folder;
    std::filesystem::create_directories(folder / "a");
    std::filesystem::create_directories(folder / "b");
    const auto target = folder.write("b/target", "old");
    std::filesystem::create_symlink("../b/target", folder / "a" / "middle");
    std::filesystem::create_symlink(folder / "a" / "middle", folder / "first");

    ASSERT_TRUE(AtomicFile::replace(folder / "first", "new"));
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "first"));
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "a" / "middle"));
    EXPECT_EQ(contentsOf(target), "new");
    struct stat info {};
    ASSERT_EQ(::stat(target.c_str(), &info), 0);
    // After replacement the target allows its owner to read and write, and nobody else anything.
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    // A link to nothing yet creates its target.
    std::filesystem::create_symlink("b/later", folder / "dangling");
    ASSERT_TRUE(AtomicFile::replace(folder / "dangling", "made"));
    // The link's relative target b/later is resolved from folder, where the link sits.
    EXPECT_EQ(contentsOf(folder / "b" / "later"), "made");

    // Only a regular file is replaced: not a FIFO a link leads to.
    ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0600), 0);
    std::filesystem::create_symlink("fifo", folder / "to-fifo");
    EXPECT_FALSE(AtomicFile::replace(folder / "to-fifo", "x"));
    // The FIFO is still there: a refused replace leaves the node the link leads to untouched.
    EXPECT_TRUE(std::filesystem::is_fifo(folder / "fifo"));

    // A loop leads nowhere: nothing is written.
    std::filesystem::create_symlink("loop2", folder / "loop1");
    std::filesystem::create_symlink("loop1", folder / "loop2");
    EXPECT_FALSE(AtomicFile::replace(folder / "loop1", "x"));
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "loop1"));
}

// Every write here is three bytes, and the writes follow each other faster than the file time may
// change. So the set of inode and time triples is what shows that each replacement is told apart
// from every earlier one.
TEST(AtomicFileReplace, EveryReplacementHasAnIdentityOfItsOwnThatReadersSee) {
    testsupport::TemporaryFolder folder;
    const auto file = folder / "f";
    std::set<std::tuple<std::uint64_t, std::int64_t, std::int64_t>> seen;
    for (int i = 0; i < 50; ++i) {
        // The same size every time, faster than a file system's clock tick.
        FileIdentity written;
        ASSERT_TRUE(AtomicFile::replace(file, i % 2 ? "odd" : "eve", &written));
        // identify and read both report the identity that replace handed back, so a reader can
        // tell whether it saw this very write.
        EXPECT_EQ(AtomicFile::identify(file), written);
        EXPECT_EQ(AtomicFile::read(file, 10).identity, written);
        EXPECT_EQ(written.size, 3);
        EXPECT_TRUE(seen.emplace(written.inode, written.modifiedSeconds, written.modifiedNanoseconds).second)
            << "replacement " << i << " looks like an earlier one";
    }
    // Only a regular file has an identity: a missing path and a directory both give nullopt.
    EXPECT_EQ(AtomicFile::identify(folder / "missing"), std::nullopt);
    EXPECT_EQ(AtomicFile::identify(folder.path()), std::nullopt) << "not a regular file";
    ::testing::internal::CaptureStderr();
    // A read refused for its size still fills in the identity of the file it looked at.
    EXPECT_EQ(AtomicFile::read(file, 2).identity, AtomicFile::identify(file)) << "too large, but identified";
    ::testing::internal::GetCapturedStderr();
}

// keepCopy follows the link to the real file and puts the copy in that file's folder, named after
// it with the given word as a suffix. When that name is taken it uses -2 and leaves the earlier
// copy alone.
TEST(AtomicFileKeepCopy, KeepsTheContentsUnderAFreshNameBesideTheTarget) {
    testsupport::TemporaryFolder folder;
    std::filesystem::create_directories(folder / "real");
    const auto target = folder.write("real/prefs", "first");
    std::filesystem::create_symlink("real/prefs", folder / "link");

    auto kept = AtomicFile::keepCopy(folder / "link", "damaged");
    ASSERT_TRUE(kept);
    EXPECT_EQ(*kept, folder / "real" / "prefs.damaged");
    ASSERT_TRUE(AtomicFile::replace(folder / "link", "second"));
    EXPECT_EQ(contentsOf(*kept), "first") << "replacing the file leaves the kept name on the old bytes";

    kept = AtomicFile::keepCopy(folder / "link", "damaged");
    ASSERT_TRUE(kept);
    EXPECT_EQ(*kept, folder / "real" / "prefs.damaged-2");
    EXPECT_EQ(contentsOf(*kept), "second");
    EXPECT_EQ(contentsOf(folder / "real" / "prefs.damaged"), "first");

    // For a path with nothing at it, the result equals an empty path.
    EXPECT_EQ(AtomicFile::keepCopy(folder / "missing", "damaged"), std::filesystem::path())
        << "nothing there, nothing to keep";
}

}  // namespace
}  // namespace foundation
