#pragma once

#include <filesystem>
#include <istream>
#include <map>
#include <optional>
#include <string>

namespace vistrel {

// The bundle's images.list: which pictures exist, and which of them are templates. The build's
// generator drew the pictures from the same list and refused it if any line was malformed, so a
// list that does not read here is a damaged bundle: it lists no picture, and every image asset is
// then missing.
class ImageCatalog {
public:
    struct Entry {
        bool isTemplate = false;
    };

    static ImageCatalog parse(std::istream& in);
    // The catalogue of a bundle folder, read once per folder and kept.
    static const ImageCatalog& of(const std::filesystem::path& bundleFolder);

    std::optional<Entry> entry(const std::string& name) const;
    const std::map<std::string, Entry, std::less<>>& entries() const { return entries_; }

private:
    std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace vistrel
