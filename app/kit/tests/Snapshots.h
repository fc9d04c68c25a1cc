#pragma once

#include <filesystem>
#include <string>

namespace vistrel::testing {

// Snapshots go to snapshots/kit/ under the working directory (the build tree under CTest), for a
// person to open and look at.
inline std::filesystem::path snapshotPath(const std::string& name) {
    auto dir = std::filesystem::current_path() / "snapshots" / "kit";
    std::filesystem::create_directories(dir);
    return dir / (name + ".png");
}

}  // namespace vistrel::testing
