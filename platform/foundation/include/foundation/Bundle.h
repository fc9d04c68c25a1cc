#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "foundation/Replaceable.h"

namespace foundation {

// The folder of the application's resources (fonts, sounds, colours, pictures, string tables).
class Bundle {
public:
    explicit Bundle(std::filesystem::path resourcePath) : resourcePath_(std::move(resourcePath)) {}

    // The application's bundle: the one in slot(), else resolved once and kept there:
    // $VISTREL_RESOURCES when set; else the "resources" folder beside the executable (the build
    // tree); else ../share/vistrel from the executable's folder (an installed copy). The executable
    // is found from /proc/self/exe, never the current folder; a folder that is not absolute gives
    // an empty bundle, in which nothing is found.
    static Bundle main();
    // Tests put a bundle folder of their own here; no value resolves it again.
    static Replaceable<std::optional<Bundle>>& slot();
    // The running program's folder (from /proc/self/exe); empty when the system does not say.
    static std::filesystem::path executableFolder();
    static std::filesystem::path locateResources(const std::filesystem::path& executableFolder,
                                                 std::optional<std::filesystem::path> override);

    const std::filesystem::path& resourcePath() const { return resourcePath_; }

    // The file `name`.`extension` (just `name` without an extension) in `subdirectory` of the
    // bundle, if it exists; nothing in an empty bundle. Names that would reach outside the bundle
    // (absolute, or with "..") find nothing.
    std::optional<std::filesystem::path> url(std::string_view forResource,
                                             std::optional<std::string_view> withExtension = std::nullopt,
                                             std::string_view subdirectory = {}) const;

private:
    std::filesystem::path resourcePath_;
};

}  // namespace foundation
