#pragma once

#include <string>

namespace assetgen {

// One entry of the bundle's image list: a picture's name, its size in points and whether it is a
// template (drawn in black and alpha, tinted when shown) or shown in its own colours.
struct ImageEntry {
    std::string name;
    double width = 0;
    double height = 0;
    bool isTemplate = false;
};

}  // namespace assetgen
