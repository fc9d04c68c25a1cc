#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "foundation/ImageList.h"

namespace testsupport {

inline std::filesystem::path sourceDir() {
    const char* dir = std::getenv("VISTREL_SOURCE_DIR");
    return dir ? dir : VISTREL_TEST_SOURCE_DIR;
}

// The faces the build copies into the bundle, straight from the system package.
inline std::filesystem::path fontDir() {
    return "/usr/share/fonts/opentype/inter";
}

inline std::vector<foundation::ImageListEntry> bundleImages() {
    std::ifstream in(sourceDir() / "app/resources/bundle/images.list");
    if (!in) throw std::runtime_error("image list not found under " + sourceDir().string());
    return foundation::readImageList(in);
}

}  // namespace testsupport
