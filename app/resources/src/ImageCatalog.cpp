/*
 * Reads a bundle's images.list into a map of picture names and their template flags, once per
 * bundle folder. of() keeps each folder's catalogue for the whole process. It turns every failed
 * read or parse into an empty catalogue whose problem() names the file and the fault. parse()
 * alone gives the fault without the path, and of() adds it.
 */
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
        // When a name is listed twice, its later line's flag is kept.
        for (auto& entry : foundation::readImageList(in))
            catalog.entries_[std::move(entry.name)] = Entry{entry.isTemplate};
    } catch (const std::runtime_error& failure) {
        // A list that fails partway gives no entries at all, not the ones read before the failure.
        ImageCatalog damaged;
        damaged.problem_ = failure.what();
        return damaged;
    }
    return catalog;
}

const ImageCatalog& ImageCatalog::of(const std::filesystem::path& bundleFolder) {
    static std::mutex mutex;
    static std::map<std::filesystem::path, std::unique_ptr<ImageCatalog>> catalogs;
    // The lock is held while the file is read, so two first lookups of one folder read it once;
    // the second waits and gets the same catalogue.
    const std::lock_guard lock(mutex);
    // Each catalogue is owned by the map and never removed, so the reference returned stays valid
    // for the whole process.
    auto& slot = catalogs[bundleFolder];
    if (!slot && bundleFolder.empty()) {
        // No bundle: nothing is looked for in the current folder.
        slot = std::make_unique<ImageCatalog>();
        slot->problem_ = "The application's resources were not found";
    }
    if (!slot) {
        const auto file = bundleFolder / "images.list";
        auto reading = foundation::AtomicFile::read(file, kMaxListBytes);
        std::istringstream in(std::move(reading.contents));
        slot = std::make_unique<ImageCatalog>(
            reading.status == foundation::AtomicFile::ReadStatus::read ? parse(in) : ImageCatalog{});
        std::string& problem = slot->problem_;
        switch (reading.status) {
            case foundation::AtomicFile::ReadStatus::read:
                if (!problem.empty()) problem = file.string() + " is " + problem;
                break;
            case foundation::AtomicFile::ReadStatus::missing:
                problem = file.string() + " is missing";
                break;
            case foundation::AtomicFile::ReadStatus::notRegular:
                problem = file.string() + " is not a regular file";
                break;
            case foundation::AtomicFile::ReadStatus::tooLarge:
                problem = file.string() + " is larger than " + std::to_string(kMaxListBytes) + " bytes";
                break;
            case foundation::AtomicFile::ReadStatus::unreadable:
                problem = file.string() + " is unreadable";
                break;
        }
    }
    return *slot;
}

// The entry is returned by value; a name not listed gives nullopt.
std::optional<ImageCatalog::Entry> ImageCatalog::entry(const std::string& name) const {
    const auto found = entries_.find(name);
    if (found == entries_.end()) return std::nullopt;
    return found->second;
}

}  // namespace vistrel
