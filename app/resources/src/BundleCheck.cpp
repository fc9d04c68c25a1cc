/*
 * Checks the main bundle in two passes that share the same file lists. fatalFault() stops at the
 * first missing or unreadable essential resource, and faults() collects every problem the
 * application can live with. atLaunch() runs the tolerant pass first, so its reports reach
 * standard error before a fatal fault ends the program.
 */
#include "resources/BundleCheck.h"

#include <array>

#include "ColorCatalog.h"
#include "ImageCatalog.h"
#include "ResourceFault.h"
#include "core/FatalError.h"
#include "resources/BundleToken.h"
#include "resources/Files.h"
#include "resources/FontStyle.h"
#include "resources/LinkSettings.h"
#include "resources/LocalizedStrings.h"
#include "resources/StringTable.h"

namespace vistrel {
namespace {

// The three sound files: fatalFault() checks that they exist and faults() checks their contents.
std::array<const File*, 3> sounds() {
    return {&Files::click(), &Files::whipWhooshHigh(), &Files::whipWhooshLow()};
}

std::array<const FontStyle*, 6> fonts() {
    return {&FontStyle::thin(),   &FontStyle::light(), &FontStyle::regular(),
            &FontStyle::medium(), &FontStyle::bold(),  &FontStyle::black()};
}

// An empty result means the bundle could not locate the file; its contents are not looked at here.
std::optional<std::filesystem::path> soundFile(const foundation::Bundle& bundle, const File& sound) {
    return bundle.url(sound.name, sound.ext ? std::optional<std::string_view>(*sound.ext) : std::nullopt,
                      sound.relativePath);
}

}  // namespace

std::string BundleCheck::fatalFault() {
    const auto bundle = BundleToken::bundle();
    // Without a resource folder nothing else can be read, so this is reported before any file.
    if (bundle.resourcePath().empty()) return "The application's resources were not found";
    if (auto links = LinkSettings::read(bundle); !links.settings) return links.problem;
    if (const auto& images = ImageCatalog::of(bundle.resourcePath()); !images.problem().empty())
        return "Unable to read the image list: " + images.problem();
    if (const auto colors = ColorCatalog::load(bundle.resourcePath() / "colors.json");
        !colors.problem().empty())
        return "Unable to read the colours: " + colors.problem();
    // A sound that exists but cannot play is not fatal; only its absence stops the program here.
    for (const File* sound : sounds()) {
        if (!soundFile(bundle, *sound))
            return "Could not locate file named " + sound->name +
                   (sound->ext ? "." + *sound->ext : std::string());
    }
    return {};
}

std::vector<BundleCheck::Fault> BundleCheck::faults() {
    const auto bundle = BundleToken::bundle();
    std::vector<Fault> found;
    // With no resource folder faults() stays empty, leaving fatalFault() to report the missing
    // folder.
    if (bundle.resourcePath().empty()) return found;
    for (const auto table : {"General", "Project"}) {
        const auto file = stringTableFile(table);
        if (const auto strings = StringTable::load(file); !strings.problem().empty())
            found.push_back({file, "string table " + file.string() + " " + strings.problem() +
                                       "; the texts it lacks show their keys"});
    }
    for (const FontStyle* style : fonts()) {
        // A font the bundle cannot locate is still checked at the path it would have, so a missing
        // face is reported under its expected path.
        const auto file = bundle.url(style->path).value_or(bundle.resourcePath() / style->path);
        if (auto fault = fontFileFault(file); !fault.empty())
            found.push_back({file, "font " + file.string() + " " + fault + "; the face " + style->name +
                                       " is taken from the system, where it has one"});
    }
    for (const File* sound : sounds()) {
        if (const auto file = soundFile(bundle, *sound)) {
            if (auto fault = soundFileFault(*file); !fault.empty())
                found.push_back({*file, "sound " + file->string() + " " + fault + "; it will not play"});
        }
    }
    return found;
}

void BundleCheck::atLaunch() {
    for (const auto& fault : faults()) reportResourceFault(fault.file, fault.message);
    if (auto fault = fatalFault(); !fault.empty()) fatalError(fault);
}

}  // namespace vistrel
