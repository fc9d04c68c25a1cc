#pragma once

#include <filesystem>

#include "ui/hosts/HeadlessHost.h"

namespace fundrel_ui {

// Snapshots go to snapshots/fundrel-ui/ under the working directory (the build tree under CTest),
// for a person to open and look at.
inline std::filesystem::path snapshotPath(const std::string& name) {
    auto dir = std::filesystem::current_path() / "snapshots" / "fundrel-ui";
    std::filesystem::create_directories(dir);
    return dir / (name + ".png");
}

}  // namespace fundrel_ui
