#include "ImageCatalog.h"

#include <fstream>
#include <locale>
#include <memory>
#include <mutex>
#include <sstream>

namespace vistrel {

ImageCatalog ImageCatalog::parse(std::istream& in) {
    ImageCatalog catalog;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        fields.imbue(std::locale::classic());
        std::string name, rendering;
        double width = 0, height = 0;
        if (!(fields >> name) || name.front() == '#') continue;
        if (!(fields >> width >> height >> rendering) || width <= 0 || height <= 0) continue;
        if (rendering != "template" && rendering != "original") continue;
        catalog.entries_[name] = Entry{rendering == "template"};
    }
    return catalog;
}

const ImageCatalog& ImageCatalog::of(const std::filesystem::path& bundleFolder) {
    static std::mutex mutex;
    static std::map<std::filesystem::path, std::unique_ptr<ImageCatalog>> catalogs;
    const std::lock_guard lock(mutex);
    auto& slot = catalogs[bundleFolder];
    if (!slot) {
        std::ifstream in(bundleFolder / "images.list");
        slot = std::make_unique<ImageCatalog>(in ? parse(in) : ImageCatalog{});
    }
    return *slot;
}

std::optional<ImageCatalog::Entry> ImageCatalog::entry(const std::string& name) const {
    const auto found = entries_.find(name);
    if (found == entries_.end()) return std::nullopt;
    return found->second;
}

}  // namespace vistrel
