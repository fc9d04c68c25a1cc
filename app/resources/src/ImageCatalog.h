#pragma once

#include <filesystem>
#include <istream>
#include <map>
#include <optional>
#include <string>

namespace vistrel {

// The bundle's images.list: which pictures exist, and which of them are templates. One picture a
// line, "name width height template|original"; '#' starts a comment line. Lines that do not
// read are left out.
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
