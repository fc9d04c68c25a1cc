/*
 * Finds a bundled file by name and extension in the bundle, under its relative folder and, for a
 * locale, that locale's `.lproj` subfolder; a file the bundle lacks stops the program.
 */
#include "resources/File.h"

#include "core/FatalError.h"
#include "resources/BundleToken.h"

namespace vistrel {

// With a locale whose identifier is "fr", the search folder becomes relativePath/fr.lproj; without
// one it is relativePath alone.
std::filesystem::path File::url(const std::optional<foundation::Locale>& locale) const {
    std::filesystem::path folder = relativePath;
    if (locale) folder /= locale->identifier() + ".lproj";
    const auto found = BundleToken::bundle().url(
        name, ext ? std::optional<std::string_view>(*ext) : std::nullopt, folder.string());
    if (!found) fatalError("Could not locate file named " + name + (ext ? "." + *ext : std::string()));
    return *found;
}

}  // namespace vistrel
