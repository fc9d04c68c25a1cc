#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace foundation {

// Whole-file reads and crash-safe whole-file replacement.
class AtomicFile {
public:
    // The file's bytes, or nothing when it cannot be read.
    static std::optional<std::string> read(const std::filesystem::path& path);
    // Writes a temporary file beside `path` (owner-only permissions), flushes it to disk, renames
    // it over `path` and flushes the folder, creating the folder first if needed. Returns false,
    // leaving the old file as it was, when any step fails.
    static bool replace(const std::filesystem::path& path, std::string_view contents);
};

}  // namespace foundation
