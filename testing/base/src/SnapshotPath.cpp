#include "testsupport/SnapshotPath.h"

#include <cstdlib>
#include <string>

namespace testsupport {

std::filesystem::path snapshotPath(std::string_view group, std::string_view name) {
    auto folder = std::filesystem::current_path() / "snapshots" / group;
    std::filesystem::create_directories(folder);
    return folder / (std::string(name) + ".png");
}

std::filesystem::path referencePath(std::string_view group, std::string_view name) {
    // Compiled into this one file only, so that the rest of the test code stays the same from one
    // checkout to another.
    return std::filesystem::path(VISTREL_SNAPSHOT_REFERENCES) / group / (std::string(name) + ".png");
}

bool updatingReferences() {
    const char* value = std::getenv("VISTREL_UPDATE_SNAPSHOTS");
    return value && std::string_view(value) == "1";
}

}  // namespace testsupport
