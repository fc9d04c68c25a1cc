/*
 * Reads the colour catalogue. load() reads the file within a size limit, and parse() turns a JSON
 * object of names into colours. Each value that is not a hex colour is kept as a fault beside the
 * good ones. color() answers from the good colours only. whyNoColor() explains a miss from the
 * value's fault, the file's own problem or a plain absence, naming the file each time.
 */
#include "ColorCatalog.h"

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "foundation/AtomicFile.h"
#include "foundation/BoundedJsonParser.h"
#include "foundation/ShownText.h"

namespace vistrel {

namespace {

std::optional<ui::Color> parseHex(const std::string& text) {
    // Only "#RRGGBB" and "#RRGGBBAA" pass; "#fff" or a value without "#" gives no colour.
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
        // At most eight hex digits are read, which fit in 32 bits without overflow.
        value = value * 16 + static_cast<std::uint32_t>(digit);
    }
    if (text.size() == 7) return ui::Color::hex(value);
    // With alpha the last byte is split off: "#FF000080" gives 0xFF0000 and alpha 0x80/255, about
    // 0.50.
    return ui::Color::hex(value >> 8, (value & 0xFF) / 255.0);
}

// Where and how `text`, which is not a JSON value of bounded depth, goes wrong.
std::string jsonFault(const std::string& text) {
    if (foundation::BoundedJsonParser::nestsTooDeep(text)) return "nested too deeply";
    try {
        const auto parsed = nlohmann::json::parse(text);
        (void)parsed;
    } catch (const nlohmann::json::parse_error& error) {
        const auto at = std::min<std::size_t>(error.byte == 0 ? 0 : error.byte - 1, text.size());
        const auto line =
            std::to_string(1 + std::count(text.begin(), text.begin() + std::ptrdiff_t(at), '\n'));
        // A failure at or past the last byte means the text stopped early.
        if (error.byte >= text.size()) return "truncated at line " + line;
        return "not JSON (the error is on line " + line + ")";
    } catch (const nlohmann::json::exception&) {
    }
    return "not JSON";
}

const std::string colourForm = "(#RRGGBB or #RRGGBBAA)";

}  // namespace

std::optional<ColorCatalog> ColorCatalog::parse(const std::string& json) {
    const auto document = foundation::BoundedJsonParser::parse(json);
    if (!document || !document->is_object()) return std::nullopt;
    ColorCatalog catalog;
    for (const auto& [name, value] : document->items()) {
        // A bad value does not fail the whole catalogue. It is recorded under its name, and the
        // other colours stay usable.
        const auto color = value.is_string() ? parseHex(value.get<std::string>()) : std::nullopt;
        if (color)
            catalog.colors_.emplace(name, *color);
        else
            catalog.faults_.emplace(
                name, foundation::shownText(value.is_string() ? value.get<std::string>() : value.dump()));
    }
    return catalog;
}

ColorCatalog ColorCatalog::load(const std::filesystem::path& file) {
    const auto reading = foundation::AtomicFile::read(file, kMaxFileBytes);
    ColorCatalog catalog;
    switch (reading.status) {
        case foundation::AtomicFile::ReadStatus::read:
            if (auto parsed = parse(reading.contents)) {
                catalog = std::move(*parsed);
            } else {
                // parse() fails both for invalid JSON and for valid JSON that is not an object, so
                // the text is parsed again to tell the two apart.
                catalog.problem_ = "is " + (foundation::BoundedJsonParser::parse(reading.contents)
                                                ? "not a JSON object of colours"
                                                : jsonFault(reading.contents));
            }
            break;
        case foundation::AtomicFile::ReadStatus::missing:
            catalog.problem_ = "is missing";
            break;
        case foundation::AtomicFile::ReadStatus::notRegular:
            catalog.problem_ = "is not a regular file";
            break;
        case foundation::AtomicFile::ReadStatus::tooLarge:
            catalog.problem_ = "is larger than " + std::to_string(kMaxFileBytes) + " bytes";
            break;
        case foundation::AtomicFile::ReadStatus::unreadable:
            catalog.problem_ = "is unreadable";
            break;
    }
    // The path is stored before any message is built, because both the prefixed problem and
    // whyNoColor() start with it.
    catalog.file_ = file.string();
    catalog.unread_ = !catalog.problem_.empty();
    // A readable file with bad values still gets a problem, the first fault's explanation, so
    // BundleCheck treats the file as fatal.
    if (catalog.unread_)
        catalog.problem_ = catalog.file_ + " " + catalog.problem_;
    else if (!catalog.faults_.empty())
        catalog.problem_ = catalog.whyNoColor(catalog.faults_.begin()->first);
    return catalog;
}

std::optional<ui::Color> ColorCatalog::color(const std::string& name) const {
    const auto found = colors_.find(name);
    if (found == colors_.end()) return std::nullopt;
    return found->second;
}

std::string ColorCatalog::whyNoColor(const std::string& name) const {
    if (const auto fault = faults_.find(name); fault != faults_.end())
        return file_ + " gives " + foundation::shownText(name) + " the value " + fault->second +
               ", which is not a colour " + colourForm;
    if (unread_) return problem_;
    return file_ + " has no colour named " + foundation::shownText(name);
}

}  // namespace vistrel
