#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "ui/drawing/Color.h"

namespace vistrel {

// The colours of a bundle's colors.json: an object of names to "#RRGGBB" or "#RRGGBBAA". An
// entry that is not such a text is left out; a missing or unreadable file, one that is not a
// regular file or one larger than `kMaxFileBytes` gives no colours.
class ColorCatalog {
public:
    // Ours holds a few kilobytes.
    static constexpr std::size_t kMaxFileBytes = 1 << 20;

    static ColorCatalog load(const std::filesystem::path& file);
    static std::optional<ColorCatalog> parse(const std::string& json);

    std::optional<ui::Color> color(const std::string& name) const;
    std::size_t size() const { return colors_.size(); }

private:
    std::map<std::string, ui::Color, std::less<>> colors_;
};

}  // namespace vistrel
