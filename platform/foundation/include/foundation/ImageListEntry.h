#pragma once

#include <string>

namespace foundation {

// One entry of a bundle's image list: a picture's name, its size in points and whether it is a
// template (drawn in black and alpha, tinted when shown) or shown in its own colours.
struct ImageListEntry {
    std::string name;
    double width = 0;
    double height = 0;
    bool isTemplate = false;
};

}  // namespace foundation
