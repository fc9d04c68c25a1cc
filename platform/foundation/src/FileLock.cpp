#include "FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace foundation {

FileLock::FileLock(const std::filesystem::path& lockFile) {
    // Never follows a link and never blocks on a FIFO put in the lock file's place.
    constexpr int flags = O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY;
    fd_ = ::open(lockFile.c_str(), O_RDWR | flags, 0600);
    // A lock file this process may not write still locks.
    if (fd_ < 0 && (errno == EACCES || errno == EROFS))
        fd_ = ::open(lockFile.c_str(), O_RDONLY | flags, 0600);
    if (fd_ < 0) {
        outcome_ = errno == ELOOP || errno == EISDIR ? Outcome::notRegular : Outcome::unavailable;
        return;
    }
    struct stat info {};
    if (::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode)) {
        outcome_ = Outcome::notRegular;
        return;
    }
    int result = 0;
    do {
        result = ::flock(fd_, LOCK_EX);
    } while (result != 0 && errno == EINTR);
    outcome_ = result == 0 ? Outcome::held : Outcome::unavailable;
}

FileLock::~FileLock() {
    // Closing the only descriptor of the open file releases the lock.
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace foundation
