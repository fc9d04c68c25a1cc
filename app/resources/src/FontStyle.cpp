#include "resources/FontStyle.h"

#include <algorithm>
#include <utility>

#include "core/FatalError.h"
#include "foundation/Replaceable.h"
#include "resources/BundleToken.h"

namespace vistrel {

namespace {

foundation::Replaceable<std::optional<FontStyle::FontSystem>>& installedSystem() {
    static foundation::Replaceable<std::optional<FontStyle::FontSystem>> system;
    return system;
}

FontStyle::FontSystem currentSystem() {
    auto system = installedSystem().current();
    return system ? *std::move(system) : FontStyle::FontSystem::live();
}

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

FontStyle::FontSystem FontStyle::FontSystem::live() {
    return {[](std::string_view family) { return ui::Font::fontNames(family); },
            [](std::string_view name, double size) { return ui::Font::named(name, size); },
            [](const std::filesystem::path& file) { return ui::Font::registerFile(file); }};
}

void FontStyle::setFontSystem(std::optional<FontSystem> system) {
    installedSystem().replace(std::move(system));
}

ui::Font FontStyle::font(double size) const {
    const FontSystem system = currentSystem();
    const auto names = system.fontNames(family);
    if (std::find(names.begin(), names.end(), name) == names.end()) registerFont();
    if (auto made = system.named(name, size)) return *made;
    fatalError("Unable to initialize font '" + name + "' (" + family + ")");
}

void FontStyle::registerFont() const {
    // The file name already carries its extension.
    if (const auto file = BundleToken::bundle().url(path)) currentSystem().registerFile(*file);
}

}  // namespace vistrel
