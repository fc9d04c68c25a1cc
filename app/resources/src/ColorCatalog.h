#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "ui/geometry/Color.h"

namespace vistrel {

// The colours of a bundle's colors.json: an object of names to "#RRGGBB" or "#RRGGBBAA". An
// entry that is not such a text is left out; a missing or unreadable file, one that is not a
// regular file or one larger than `kMaxFileBytes` gives no colours. What is wrong is kept, with
// the file's path, for the messages that stop the program.
class ColorCatalog {
public:
    // Ours holds a few kilobytes.
    static constexpr std::size_t kMaxFileBytes = 1 << 20;

    static ColorCatalog load(const std::filesystem::path& file);
    static std::optional<ColorCatalog> parse(const std::string& json);

    std::optional<ui::Color> color(const std::string& name) const;
    std::size_t size() const { return colors_.size(); }

    // What is wrong with the file loaded: the file as a whole ("<path> is truncated at line 7"),
    // else its first entry that is not a colour. Empty when the file is sound.
    const std::string& problem() const { return problem_; }
    // Why there is no colour named `name`: the file's fault, the entry's, or its absence.
    std::string whyNoColor(const std::string& name) const;

private:
    std::map<std::string, ui::Color, std::less<>> colors_;
    // Entries whose value is not a colour: the name, and the value as a message shows it.
    std::map<std::string, std::string, std::less<>> faults_;
    std::string file_ = "colors.json";
    std::string problem_;
    bool unread_ = false;  // the file as a whole is at fault, and gives no colour
};

}  // namespace vistrel
