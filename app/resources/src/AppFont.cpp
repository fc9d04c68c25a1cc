/*
 * Chooses the font of a screen text. The first preferred language decides between the bundle's
 * faces and the system font, and the weight is mapped to one of the six bundled faces.
 */
#include "resources/AppFont.h"

#include "core/Language.h"
#include "foundation/Locale.h"
#include "fundrel/Assertions.h"
#include "resources/FontStyle.h"

namespace vistrel {

namespace {

// Null for any weight outside the six bundled faces, which makes appFont report the weight and
// fall back.
const FontStyle* styleFor(ui::FontWeight weight) {
    switch (weight) {
        case ui::FontWeight::thin:
            return &FontStyle::thin();
        case ui::FontWeight::light:
            return &FontStyle::light();
        case ui::FontWeight::regular:
            return &FontStyle::regular();
        case ui::FontWeight::medium:
            return &FontStyle::medium();
        case ui::FontWeight::bold:
            return &FontStyle::bold();
        case ui::FontWeight::black:
            return &FontStyle::black();
        default:
            return nullptr;
    }
}

}  // namespace

ui::Font appFont(double size, ui::FontWeight weight) {
    const auto languages = foundation::Locale::preferredLanguages();
    // No preferred language counts as English, so the bundled face is used.
    const std::string code = languages.empty() ? "en" : languages.front();
    if (languageForCode(code) != Language::en) return ui::Font::system(size, weight);
    if (const FontStyle* style = styleFor(weight)) return style->font(size);
    fundrel::assertionWrapperFailure("font weight is not provided");
    return ui::Font::system(size, weight);
}

}  // namespace vistrel
