#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "foundation/Locale.h"

namespace vistrel {

// A file of the bundle: `name`.`ext` in the subfolder `relativePath`.
struct File {
    std::string name;
    std::optional<std::string> ext;  // without its dot
    std::string relativePath;        // empty for the top level
    std::string mimeType;

    // The file's path in the bundle; with a locale, the copy localized for it (in
    // "<identifier>.lproj" under `relativePath`). Stops the program when there is no such file.
    std::filesystem::path url(const std::optional<foundation::Locale>& locale = std::nullopt) const;

    friend bool operator==(const File& a, const File& b) { return a.name == b.name && a.ext == b.ext; }
};

}  // namespace vistrel
