#pragma once

#include <istream>
#include <vector>

#include "foundation/ImageListEntry.h"

namespace foundation {

// Reads a bundle's image list: one picture a line, "name width height template|original"; blank
// lines and lines starting with '#' are ignored. The list is read whole or not at all: a malformed
// line throws std::runtime_error saying where ("truncated at line N: ..." for a last line cut
// short, "malformed at line N: ..." otherwise), so the generator that draws the pictures refuses
// the list at build time, and the application never works from half of one.
std::vector<ImageListEntry> readImageList(std::istream& in);

}  // namespace foundation
