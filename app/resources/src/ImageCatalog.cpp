#include "ImageCatalog.h"

#include <memory>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "foundation/AtomicFile.h"
#include "foundation/ImageList.h"

namespace vistrel {

ImageCatalog ImageCatalog::parse(std::istream& in) {
    ImageCatalog catalog;
    try {
        for (auto& entry : foundation::readImageList(in))
            catalog.entries_[std::move(entry.name)] = Entry{entry.isTemplate};
    } catch (const std::runtime_error&) {
        return ImageCatalog{};
    }
    return catalog;
}

const ImageCatalog& ImageCatalog::of(const std::filesystem::path& bundleFolder) {
    static std::mutex mutex;
    static std::map<std::filesystem::path, std::unique_ptr<ImageCatalog>> catalogs;
    const std::lock_guard lock(mutex);
    auto& slot = catalogs[bundleFolder];
    if (!slot) {
        // Ours names a few dozen pictures in a few kilobytes.
        constexpr std::size_t kMaxListBytes = 1 << 20;
        auto reading = foundation::AtomicFile::read(bundleFolder / "images.list", kMaxListBytes);
        std::istringstream in(std::move(reading.contents));
        slot = std::make_unique<ImageCatalog>(reading.status == foundation::AtomicFile::ReadStatus::read
                                                  ? parse(in)
                                                  : ImageCatalog{});
    }
    return *slot;
}

std::optional<ImageCatalog::Entry> ImageCatalog::entry(const std::string& name) const {
    const auto found = entries_.find(name);
    if (found == entries_.end()) return std::nullopt;
    return found->second;
}

}  // namespace vistrel
