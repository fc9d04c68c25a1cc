/*
 * Gives the application's text faces and turns them into fonts of a size. Each style names a face,
 * its family and its file in the bundle. font() asks the current font system for the face. If the
 * family does not list it, the bundle's file is registered first. If the face still cannot be
 * made, the program stops, naming the file and what is wrong with it. The font system is the
 * toolkit's own unless one has been placed in slot(), and every step goes through it.
 */
#include "resources/FontStyle.h"

#include <algorithm>
#include <utility>

#include "ResourceFault.h"
#include "core/FatalError.h"
#include "resources/BundleToken.h"

namespace vistrel {

namespace {

// For "Bold" this gives name "Inter-Bold", family "Inter" and file "Inter-Bold.otf".
FontStyle interFace(const char* weight) {
    const std::string name = std::string("Inter-") + weight;
    return {name, "Inter", name + ".otf"};
}

}  // namespace

const FontStyle& FontStyle::thin() {
    static const FontStyle style = interFace("Thin");
    return style;
}
const FontStyle& FontStyle::light() {
    static const FontStyle style = interFace("Light");
    return style;
}
const FontStyle& FontStyle::regular() {
    static const FontStyle style = interFace("Regular");
    return style;
}
const FontStyle& FontStyle::medium() {
    static const FontStyle style = interFace("Medium");
    return style;
}
const FontStyle& FontStyle::bold() {
    static const FontStyle style = interFace("Bold");
    return style;
}
const FontStyle& FontStyle::black() {
    static const FontStyle style = interFace("Black");
    return style;
}

// Each function passes its call straight through to ui::Font.
FontStyle::FontSystem FontStyle::FontSystem::live() {
    return {[](std::string_view family) { return ui::Font::fontNames(family); },
            [](std::string_view name, double size) { return ui::Font::named(name, size); },
            [](const std::filesystem::path& file) { return ui::Font::registerFile(file); }};
}

// A system placed in the slot wins; with the slot empty, the toolkit's own is used.
FontStyle::FontSystem FontStyle::FontSystem::current() {
    auto system = slot().current();
    return system ? *std::move(system) : live();
}

foundation::Replaceable<std::optional<FontStyle::FontSystem>>& FontStyle::FontSystem::slot() {
    static foundation::Replaceable<std::optional<FontSystem>> system;
    return system;
}

ui::Font FontStyle::font(double size) const {
    const FontSystem system = FontSystem::current();
    const auto names = system.fontNames(family);
    // Registering only when the family lacks the face avoids registering the same file again on
    // each call.
    if (std::find(names.begin(), names.end(), name) == names.end()) registerFont();
    // Past this point the face could not be made. fatalError does not return, so nothing is
    // returned at the end.
    if (auto made = system.named(name, size)) return *made;
    // Which file should have brought the face, and what is wrong with it.
    const auto bundle = BundleToken::bundle();
    const auto file = bundle.url(path);
    std::string why;
    // The three cases are tried in order: the file is absent, its structure is faulty, or it is
    // sound but gives no face of this name.
    if (!file) {
        why = "its file " + path + " is not in the bundle " + bundle.resourcePath().string();
    } else if (auto fault = fontFileFault(*file); !fault.empty()) {
        why = file->string() + " " + fault;
    } else {
        why = file->string() + " does not hold the face";
    }
    fatalError("Unable to initialize font '" + name + "' (" + family + "): " + why);
}

// If the bundle has no such file, nothing is registered; font() then reports the file's absence.
void FontStyle::registerFont() const {
    // The file name already carries its extension.
    if (const auto file = BundleToken::bundle().url(path)) FontSystem::current().registerFile(*file);
}

}  // namespace vistrel
