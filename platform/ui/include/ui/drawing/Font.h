#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

typedef struct _PangoFontDescription PangoFontDescription;

namespace ui {

// The toolkit's weights, lightest first.
enum class FontWeight { ultraLight, thin, light, regular, medium, semibold, bold, heavy, black };

// A face at a size in points. Sizes may be fractional (3.39 points draws 3.39 points tall em
// squares at any screen scale). Cheap to copy.
class Font {
public:
    // The interface font of this system at a weight.
    static Font system(double size, FontWeight weight = FontWeight::regular);
    // A face by its PostScript name (or full name); nothing when no installed or registered face
    // has that name.
    static std::optional<Font> named(std::string_view name, double size);
    // The PostScript names of the faces of a family, sorted.
    static std::vector<std::string> fontNames(std::string_view family);
    // Makes a font file's faces available to this process. Takes effect for text laid out
    // afterwards; registering before the first text is drawn is cheapest. False when the file
    // cannot be read as a font.
    static bool registerFile(const std::filesystem::path& path);
    // Raised each time the set of available faces changes, so cached layouts can be redone.
    static unsigned generation();

    const std::string& family() const;
    // The PostScript name for a named face; empty for the system font.
    const std::string& name() const;
    FontWeight weight() const;
    // CSS/OpenType weight, 100 to 900.
    int numericWeight() const;
    bool isItalic() const;
    double size() const { return size_; }
    Font withSize(double size) const;

    // Metrics in points at this size, from the face itself.
    double ascender() const;
    double descender() const;  // positive: distance below the baseline
    double lineHeight() const;
    double capHeight() const;

    // The description Pango lays text out with; owned by the font.
    const PangoFontDescription* pangoDescription() const;

    friend bool operator==(const Font& a, const Font& b);

    struct Face;

private:
    Font(std::shared_ptr<const Face> face, double size);
    struct Metrics;
    const Metrics& metrics() const;

    std::shared_ptr<const Face> face_;
    double size_ = 0;
    std::shared_ptr<PangoFontDescription> description_;
    mutable std::shared_ptr<Metrics> metrics_;
};

int numericWeight(FontWeight weight);

}  // namespace ui
