#pragma once

#include <filesystem>

namespace foundation {

// An advisory lock (flock) on a lock file, held from construction to destruction: every process
// that locks the same file waits for the others, so a read, merge and replace of the file it guards
// is one step for all of them. The lock file is made if missing (owner-only) and stays: removing it
// would let two processes lock two different files.
//
// The wait is the kernel's, with no time limit: a process polling for a lock that another one
// takes again at once almost never finds it free, and a write that went ahead without the lock
// would lose the other's change. A holder keeps it for one write.
class FileLock {
public:
    enum class Outcome {
        held,
        unavailable,  // the lock file cannot be opened or made (no folder, no permission)
        notRegular,   // something other than a regular file is in its place
    };

    explicit FileLock(const std::filesystem::path& lockFile);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    Outcome outcome() const { return outcome_; }

private:
    int fd_ = -1;
    Outcome outcome_ = Outcome::unavailable;
};

}  // namespace foundation
