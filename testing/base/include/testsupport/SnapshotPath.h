#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace testsupport {

// Where a test saves a picture for a person to open and look at: snapshots/<group>/<name>.png under
// the working directory (the build tree under CTest), one group per suite ("ui", "kit", "scenes").
// The folder is made when it is missing.
inline std::filesystem::path snapshotPath(std::string_view group, std::string_view name) {
    auto folder = std::filesystem::current_path() / "snapshots" / group;
    std::filesystem::create_directories(folder);
    return folder / (std::string(name) + ".png");
}

}  // namespace testsupport
