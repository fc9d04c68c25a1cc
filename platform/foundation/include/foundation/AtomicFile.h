#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/FileIdentity.h"

namespace foundation {

// Whole-file reads of outside files and crash-safe whole-file replacement: the one way the
// application's own files (preferences, remote-configuration state, settings) are read and written.
class AtomicFile {
public:
    enum class ReadStatus {
        read,
        missing,     // nothing at the path: not worth a word
        notRegular,  // a directory, FIFO, socket or device
        tooLarge,    // more than the caller's bound
        unreadable,  // there, but the system refused to read it
    };
    struct Reading {
        ReadStatus status = ReadStatus::missing;
        std::string contents;  // the whole file when `status` is `read`, else empty
        // The version read, as it was when it was opened; also given for a regular file too large
        // or refused, nothing for anything else.
        std::optional<FileIdentity> identity;
    };

    // The bytes of the regular file at `path` (a symbolic link is followed), when it holds at most
    // `maxBytes`. Nothing else is read: the file is opened without blocking and checked once it is
    // open, so a FIFO, device or directory put in its place can neither hang nor flood the
    // process. Every outcome but `read` and `missing` is reported once per process on standard
    // error.
    static Reading read(const std::filesystem::path& path, std::size_t maxBytes);

    // The identity of the regular file at `path` (a symbolic link is followed), from one look at it
    // without opening it; nothing when no regular file is there.
    static std::optional<FileIdentity> identify(const std::filesystem::path& path);

    // Writes a temporary file beside the file (owner-only permissions), flushes it to disk, renames
    // it over the file and flushes the folder, creating the folder first if needed. Where `path` is
    // a symbolic link, the file it leads to is replaced, in that file's own folder, and the link
    // stays. Only a regular file (or nothing) is replaced: where `path` leads to a directory,
    // FIFO or device, nothing is written. Returns false, leaving the old file as it was, when any
    // step fails. The new file is stamped with the precise time (file systems stamp writes with a
    // coarser clock), so every replacement has an identity of its own; `written`, when given, gets
    // it.
    static bool replace(const std::filesystem::path& path, std::string_view contents,
                        FileIdentity* written = nullptr);

    // Keeps what is now at `path` (through symbolic links) under a new name beside it, never over
    // another file: "<name>.<tag>", else "<name>.<tag>-2" and so on. Returns that name; nothing
    // when it could not be kept. A missing file needs no keeping and gives an empty path.
    static std::optional<std::filesystem::path> keepCopy(const std::filesystem::path& path,
                                                         std::string_view tag);
};

}  // namespace foundation
