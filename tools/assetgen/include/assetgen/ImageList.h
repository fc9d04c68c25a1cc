#pragma once

#include <istream>
#include <vector>

#include "assetgen/ImageEntry.h"

namespace assetgen {

// Reads the image list: one image a line, "name width height template|original"; blank lines and
// lines starting with '#' are ignored. A malformed line throws std::runtime_error naming it.
std::vector<ImageEntry> readImageList(std::istream& in);

}  // namespace assetgen
