/*
 * Tests that FileLock keeps an exclusive flock on its lock file while it lives, creates that file
 * with mode 0600 and reuses it afterwards. It also checks that the lock reports notRegular or
 * unavailable when the path is a directory, a fifo, a symlink or sits in a missing folder. The
 * probe helper opens the file a second time and tries to lock it. That second open has its own
 * open file description, so it contends with the held lock just as another process would.
 */
#include "FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "testsupport/TemporaryFolder.h"

namespace foundation {
namespace {

using Outcome = FileLock::Outcome;

// Whether another open of the lock file, as another process makes, could lock it now.
bool freeForAnother(const std::filesystem::path& lockFile) {
    const int fd = ::open(lockFile.c_str(), O_RDWR | O_CLOEXEC);
    // A failed open counts as not free, so a missing lock file never passes as unlocked.
    if (fd < 0) return false;
    // LOCK_NB makes the attempt fail at once while the file is held, instead of blocking the test.
    const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    // Closing the descriptor drops any lock the probe took, so probing never keeps the file
    // locked.
    return free;
}

TEST(FileLockTest, HoldsTheLockFileUntilItEnds) {
    testsupport::TemporaryFolder folder;
    const auto lockFile = folder / "store.lock";
    {
        FileLock lock(lockFile);
        EXPECT_EQ(lock.outcome(), Outcome::held);
        EXPECT_FALSE(freeForAnother(lockFile));
    }
    EXPECT_TRUE(freeForAnother(lockFile)) << "released with its holder";
    struct stat info {};
    ASSERT_EQ(::stat(lockFile.c_str(), &info), 0);
    // Masking with 0777 keeps only the permission bits, so the file-type bits in st_mode do not
    // affect the comparison.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    // The lock file left behind by the first holder is opened and locked again, not refused as
    // already present.
    EXPECT_EQ(FileLock(lockFile).outcome(), Outcome::held) << "the lock file stays and locks again";
}

// One placement case: make puts something at the lock path before the lock is tried, and outcome
// is what FileLock must then report.
struct InThePlace {
    const char* name;
    std::function<void(const std::filesystem::path&)> make;
    Outcome outcome;
};

// Gives gtest the case name to print for a parameter, instead of a dump of the struct's bytes.
void PrintTo(const InThePlace& place, std::ostream* out) {
    *out << place.name;
}

class FileLockPlaceTest : public ::testing::TestWithParam<InThePlace> {};

TEST_P(FileLockPlaceTest, LocksOnlyARegularFileItCanOpen) {
    testsupport::TemporaryFolder folder;
    const auto lockFile = folder / "store.lock";
    GetParam().make(lockFile);
    EXPECT_EQ(FileLock(lockFile).outcome(), GetParam().outcome);
}

// The no_folder case removes the temporary folder itself, so the lock path has no parent. The
// a_link case points at a target that does not exist and is still refused as notRegular. The last
// lambda names each generated test after its case.
INSTANTIATE_TEST_SUITE_P(
    LockFiles, FileLockPlaceTest,
    ::testing::Values(
        InThePlace{"a_directory", [](const auto& path) { std::filesystem::create_directory(path); },
                   Outcome::notRegular},
        InThePlace{"a_fifo", [](const auto& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); },
                   Outcome::notRegular},
        InThePlace{"a_link", [](const auto& path) { std::filesystem::create_symlink("elsewhere", path); },
                   Outcome::notRegular},
        InThePlace{"no_folder", [](const auto& path) { std::filesystem::remove(path.parent_path()); },
                   Outcome::unavailable}),
    [](const ::testing::TestParamInfo<InThePlace>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace foundation
