#pragma once

#include <filesystem>
#include <istream>
#include <map>
#include <optional>
#include <string>

namespace vistrel {

// The bundle's images.list: which pictures exist, and which of them are templates. The build's
// generator drew the pictures from the same list and refused it if any line was malformed, so a
// list that does not read here is a damaged bundle: it lists no picture, and problem() says what
// is wrong with which file, for the message that stops the program.
class ImageCatalog {
public:
    struct Entry {
        bool isTemplate = false;
    };

    // Ours names a few dozen pictures in a few kilobytes.
    static constexpr std::size_t kMaxListBytes = 1 << 20;

    // A list that does not read has no entries, and its problem() says why, without the file.
    static ImageCatalog parse(std::istream& in);
    // The catalogue of a bundle folder, read once per folder and kept.
    static const ImageCatalog& of(const std::filesystem::path& bundleFolder);

    std::optional<Entry> entry(const std::string& name) const;
    // Why the list gave no pictures ("<path> is truncated at line 12: ..."); empty when it was read.
    const std::string& problem() const { return problem_; }
    const std::map<std::string, Entry, std::less<>>& entries() const { return entries_; }

private:
    std::map<std::string, Entry, std::less<>> entries_;
    std::string problem_;
};

}  // namespace vistrel
