#include "ColorCatalog.h"

#include <nlohmann/json.hpp>

#include "foundation/AtomicFile.h"
#include "foundation/BoundedJsonParser.h"

namespace vistrel {

namespace {

std::optional<ui::Color> parseHex(const std::string& text) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
    std::uint32_t value = 0;
    for (std::size_t i = 1; i < text.size(); ++i) {
        const char c = text[i];
        int digit = 0;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            return std::nullopt;
        value = value * 16 + static_cast<std::uint32_t>(digit);
    }
    if (text.size() == 7) return ui::Color::hex(value);
    return ui::Color::hex(value >> 8, (value & 0xFF) / 255.0);
}

}  // namespace

std::optional<ColorCatalog> ColorCatalog::parse(const std::string& json) {
    const auto document = foundation::BoundedJsonParser::parse(json);
    if (!document || !document->is_object()) return std::nullopt;
    ColorCatalog catalog;
    for (const auto& [name, value] : document->items()) {
        if (!value.is_string()) continue;
        if (const auto color = parseHex(value.get<std::string>())) catalog.colors_.emplace(name, *color);
    }
    return catalog;
}

ColorCatalog ColorCatalog::load(const std::filesystem::path& file) {
    const auto reading = foundation::AtomicFile::read(file, kMaxFileBytes);
    if (reading.status != foundation::AtomicFile::ReadStatus::read) return {};
    return parse(reading.contents).value_or(ColorCatalog{});
}

std::optional<ui::Color> ColorCatalog::color(const std::string& name) const {
    const auto found = colors_.find(name);
    if (found == colors_.end()) return std::nullopt;
    return found->second;
}

}  // namespace vistrel
