#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Replaceable.h"
#include "ui/drawing/Font.h"

namespace vistrel {

// One face of the application's font family. The family is Inter (fonts-inter, SIL Open Font
// License), whose six static faces are copied into the bundle at build time.
struct FontStyle {
    std::string name;    // PostScript name, what the face is requested by
    std::string family;  // "Inter" for every face
    std::string path;    // file name in the bundle, with extension

    static const FontStyle& thin();
    static const FontStyle& light();
    static const FontStyle& regular();
    static const FontStyle& medium();
    static const FontStyle& bold();
    static const FontStyle& black();

    // The face at `size`, registering the bundle's file first when the family does not list the
    // face yet. Stops the program when the face cannot be made.
    ui::Font font(double size) const;
    // Makes the face's file in the bundle available to this process; nothing when it is absent.
    void registerFont() const;

    // What the faces are looked up and registered with: the toolkit's font system, replaceable
    // in tests.
    struct FontSystem {
        std::function<std::vector<std::string>(std::string_view family)> fontNames;
        std::function<std::optional<ui::Font>(std::string_view name, double size)> named;
        std::function<bool(const std::filesystem::path& file)> registerFile;

        static FontSystem live();
        // The system in slot(), else the live one.
        static FontSystem current();
        static foundation::Replaceable<std::optional<FontSystem>>& slot();
    };
};

}  // namespace vistrel
