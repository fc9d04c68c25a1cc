#include "foundation/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <set>
#include <string>
#include <system_error>
#include <utility>

namespace foundation {
namespace {

// As many links as the kernel follows in one path before it gives up (SYMLOOP_MAX on Linux).
constexpr int kMaxLinksFollowed = 40;
// Names tried for a kept copy before giving up: a damaged file is kept once per damage, so this
// many means something else is at work.
constexpr int kMaxKeptCopies = 100;

bool writeAll(int fd, std::string_view contents) {
    while (!contents.empty()) {
        ssize_t written = ::write(fd, contents.data(), contents.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        contents.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

void syncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

std::filesystem::path folderOf(const std::filesystem::path& path) {
    auto folder = path.parent_path();
    return folder.empty() ? std::filesystem::path(".") : folder;
}

FileIdentity identityOf(const struct stat& info) {
    return FileIdentity{static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino),
                        static_cast<std::int64_t>(info.st_size),
                        static_cast<std::int64_t>(info.st_mtim.tv_sec),
                        static_cast<std::int64_t>(info.st_mtim.tv_nsec)};
}

const char* kindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a directory";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    return "not a regular file";
}

// One line on standard error per file and condition, however often the file is read.
void reportOnce(const std::filesystem::path& path, AtomicFile::ReadStatus status, const std::string& why) {
    static std::mutex mutex;
    static std::set<std::pair<std::string, AtomicFile::ReadStatus>> reported;
    {
        std::lock_guard lock(mutex);
        if (!reported.emplace(path.string(), status).second) return;
    }
    std::fprintf(stderr, "vistrel: not reading %s: %s\n", path.c_str(), why.c_str());
}

AtomicFile::Reading refuse(const std::filesystem::path& path, AtomicFile::ReadStatus status,
                           const std::string& why) {
    reportOnce(path, status, why);
    return AtomicFile::Reading{status, {}, {}};
}

AtomicFile::Reading refuseByMode(const std::filesystem::path& path, mode_t mode) {
    return refuse(path, AtomicFile::ReadStatus::notRegular,
                  std::string("it is ") + kindOf(mode) + ", not a regular file");
}

AtomicFile::Reading refuseBySize(const std::filesystem::path& path, std::size_t maxBytes) {
    return refuse(path, AtomicFile::ReadStatus::tooLarge,
                  "it is larger than " + std::to_string(maxBytes) + " bytes");
}

AtomicFile::Reading refuseByError(const std::filesystem::path& path, int error) {
    if (error == ENOENT || error == ENOTDIR)
        return AtomicFile::Reading{AtomicFile::ReadStatus::missing, {}, {}};
    return refuse(path, AtomicFile::ReadStatus::unreadable, std::strerror(error));
}

// Where a write to `path` lands: `path` itself, or the end of its chain of symbolic links (which
// may not exist yet). Nothing when the chain loops or cannot be read.
std::optional<std::filesystem::path> finalTarget(std::filesystem::path path) {
    for (int followed = 0; followed <= kMaxLinksFollowed; ++followed) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0) {
            if (errno == ENOENT) return path;
            return std::nullopt;
        }
        if (!S_ISLNK(info.st_mode)) return path;
        std::error_code error;
        auto target = std::filesystem::read_symlink(path, error);
        if (error) return std::nullopt;
        path = target.is_absolute() ? target : folderOf(path) / target;
    }
    return std::nullopt;
}

// Copies the regular file `from` to `to`, which must not exist yet. Returns errno on failure.
int copyToNewFile(const std::filesystem::path& from, const std::filesystem::path& to) {
    int in = ::open(from.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (in < 0) return errno;
    struct stat info {};
    if (::fstat(in, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(in);
        return EINVAL;
    }
    int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (out < 0) {
        int error = errno;
        ::close(in);
        return error;
    }
    int error = 0;
    char buffer[65536];
    while (error == 0) {
        ssize_t got = ::read(in, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) error = errno;
        if (got <= 0) break;
        if (!writeAll(out, std::string_view(buffer, static_cast<std::size_t>(got))))
            error = errno ? errno : EIO;
    }
    if (error == 0 && ::fsync(out) != 0) error = errno;
    if (::close(out) != 0 && error == 0) error = errno;
    ::close(in);
    if (error != 0) ::unlink(to.c_str());
    return error;
}

}  // namespace

AtomicFile::Reading AtomicFile::read(const std::filesystem::path& path, std::size_t maxBytes) {
    // Looked at before opening, so no device is ever opened; looked at again once open, in case
    // something else took the file's place in between.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return refuseByError(path, errno);
    if (!S_ISREG(info.st_mode)) return refuseByMode(path, info.st_mode);
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
        Reading reading = refuseBySize(path, maxBytes);
        reading.identity = identityOf(info);
        return reading;
    }

    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        Reading reading = refuseByError(path, errno);
        // A file this process may not read is still a version of its own: not tried again until
        // it changes.
        if (reading.status == ReadStatus::unreadable) reading.identity = identityOf(info);
        return reading;
    }
    Reading reading;
    if (::fstat(fd, &info) != 0) {
        reading = refuseByError(path, errno);
    } else if (!S_ISREG(info.st_mode)) {
        reading = refuseByMode(path, info.st_mode);
    } else {
        // Taken before the first byte is read: a change made while reading shows as another
        // version at the next look.
        const FileIdentity identity = identityOf(info);
        // The size may change while the file is read: the bound holds on what is read.
        std::string contents(std::min<std::size_t>(static_cast<std::size_t>(info.st_size), maxBytes) + 1,
                             '\0');
        std::size_t length = 0;
        int error = 0;
        while (true) {
            if (length == contents.size()) {
                if (length > maxBytes) break;
                contents.resize(std::min(contents.size() * 2, maxBytes + 1));
            }
            ssize_t got = ::read(fd, contents.data() + length, contents.size() - length);
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) error = errno;
            if (got <= 0) break;
            length += static_cast<std::size_t>(got);
        }
        if (error != 0) {
            reading = refuseByError(path, error);
        } else if (length > maxBytes) {
            reading = refuseBySize(path, maxBytes);
        } else {
            contents.resize(length);
            reading = Reading{ReadStatus::read, std::move(contents), {}};
        }
        reading.identity = identity;
    }
    ::close(fd);
    return reading;
}

std::optional<FileIdentity> AtomicFile::identify(const std::filesystem::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    return identityOf(info);
}

bool AtomicFile::replace(const std::filesystem::path& path, std::string_view contents,
                         FileIdentity* written) {
    auto target = finalTarget(path);
    if (!target) return false;
    // Only a regular file is ever replaced: a rename would put this file in place of a device or
    // FIFO that a link leads to (a directory refuses the rename by itself).
    if (struct stat info{}; ::lstat(target->c_str(), &info) == 0 && !S_ISREG(info.st_mode)) return false;
    const std::filesystem::path folder = folderOf(*target);
    std::error_code error;
    std::filesystem::create_directories(folder, error);

    // A hidden name beside the target, so the rename stays on one file system.
    std::string hiddenName = ".";
    hiddenName += target->filename().string();
    hiddenName += ".XXXXXX";
    std::string temporary = (folder / hiddenName).string();
    int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = writeAll(fd, contents);
    if (ok) {
        // The file system stamps a write with its clock tick (milliseconds on many kernels); two
        // replacements within one tick could otherwise look alike to a reader that compares
        // identities, as the inode of a file just replaced is soon given to the next one.
        timespec now{};
        ::clock_gettime(CLOCK_REALTIME, &now);
        const timespec times[2] = {now, now};
        struct stat info {};
        ok = ::futimens(fd, times) == 0 && ::fstat(fd, &info) == 0;
        if (ok && written) *written = identityOf(info);
    }
    ok = ok && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (ok) ok = ::rename(temporary.c_str(), target->c_str()) == 0;
    if (!ok) {
        ::unlink(temporary.c_str());
        return false;
    }
    syncFolder(folder);
    return true;
}

std::optional<std::filesystem::path> AtomicFile::keepCopy(const std::filesystem::path& path,
                                                          std::string_view tag) {
    auto target = finalTarget(path);
    if (!target) return std::nullopt;
    struct stat info {};
    if (::lstat(target->c_str(), &info) != 0) {
        if (errno == ENOENT) return std::filesystem::path();
        return std::nullopt;
    }
    const std::filesystem::path folder = folderOf(*target);
    for (int attempt = 1; attempt <= kMaxKeptCopies; ++attempt) {
        std::string name = target->filename().string();
        name += '.';
        name += tag;
        if (attempt > 1) {
            name += '-';
            name += std::to_string(attempt);
        }
        const auto kept = folder / name;
        // A second name for the same bytes: nothing is copied, and the rename that later replaces
        // the file leaves this name on the old contents.
        int error = ::link(target->c_str(), kept.c_str()) == 0 ? 0 : errno;
        // Some file systems have no hard links: copy instead.
        if (error != 0 && error != EEXIST) error = copyToNewFile(*target, kept);
        if (error == EEXIST) continue;
        if (error != 0) return std::nullopt;
        syncFolder(folder);
        return kept;
    }
    return std::nullopt;
}

}  // namespace foundation
