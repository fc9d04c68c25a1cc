#pragma once

#include <cstdint>

namespace foundation {

// What tells one version of a file from another without reading it: the file itself (device and
// inode, new at every atomic replacement), its size and its modification time to the nanosecond.
// An edit in place that keeps the size within one tick of the file system's clock goes unseen;
// AtomicFile's own replacements are each a new file stamped with the precise time.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedSeconds = 0;
    std::int64_t modifiedNanoseconds = 0;

    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

}  // namespace foundation
