/*
 * Finds the folder of read-only resources the program ships with and resolves resource names
 * inside it. The main bundle is built lazily through a replaceable slot; its folder comes from an
 * environment override, or else from folders near the running executable. Lookups reject names
 * that would climb out of that folder and answer only for files that exist.
 */
#include "foundation/Bundle.h"

#include <cstdlib>
#include <string>
#include <system_error>

namespace foundation {
namespace {

// A failed check counts as "not a directory", so an unreadable candidate is passed over instead of
// stopping the search.
bool isDirectory(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

// A relative path that stays inside the folder it is joined to.
bool staysInside(const std::filesystem::path& relative) {
    // An absolute path, or any ".." part, could reach outside the resource folder once joined to
    // it.
    if (relative.has_root_path()) return false;
    for (const auto& part : relative) {
        if (part == "..") return false;
    }
    return true;
}

}  // namespace

std::filesystem::path Bundle::executableFolder() {
    // Never the current folder: where the program was started from says nothing of where it lives.
    std::error_code error;
    // The kernel's link to the running executable gives its real location; when that link cannot
    // be read, the result is an empty path.
    auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return {};
    return executable.parent_path();
}

Bundle Bundle::main() {
    // A non-empty VISTREL_RESOURCES takes precedence; an empty value counts as unset.
    return *slot().currentOr([] {
        const char* override = std::getenv("VISTREL_RESOURCES");
        return Bundle(locateResources(executableFolder(), override && *override
                                                              ? std::optional<std::filesystem::path>(override)
                                                              : std::nullopt));
    });
}

Replaceable<std::optional<Bundle>>& Bundle::slot() {
    static Replaceable<std::optional<Bundle>> bundle;
    return bundle;
}

std::filesystem::path Bundle::locateResources(const std::filesystem::path& executableFolder,
                                              std::optional<std::filesystem::path> override) {
    if (override) return *override;
    if (!executableFolder.is_absolute())
        return {};  // no bundle, rather than one found from the current folder
    // For an executable in /opt/app/bin, this tries /opt/app/bin/resources first and then
    // /opt/app/share/vistrel.
    auto beside = executableFolder / "resources";
    if (isDirectory(beside)) return beside;
    auto installed = (executableFolder / ".." / "share" / "vistrel").lexically_normal();
    if (isDirectory(installed)) return installed;
    // With neither folder present, the folder beside the executable is still returned, so later
    // lookups there find nothing.
    return beside;
}

std::optional<std::filesystem::path> Bundle::url(std::string_view forResource,
                                                 std::optional<std::string_view> withExtension,
                                                 std::string_view subdirectory) const {
    std::string fileName(forResource);
    if (withExtension && !withExtension->empty()) {
        fileName += '.';
        fileName += *withExtension;
    }
    std::filesystem::path relative = std::filesystem::path(subdirectory) / fileName;
    // The file name is checked as well as the subdirectory, because forResource itself may hold
    // "../" or a leading "/".
    if (resourcePath_.empty() || fileName.empty() || !staysInside(subdirectory) || !staysInside(fileName))
        return std::nullopt;
    auto path = resourcePath_ / relative;
    std::error_code error;
    // An error while checking counts as a missing file.
    if (!std::filesystem::exists(path, error)) return std::nullopt;
    return path;
}

}  // namespace foundation
