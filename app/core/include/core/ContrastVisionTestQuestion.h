#pragma once

#include <string>
#include <vector>

namespace vistrel {

// One letter of the contrast test, drawn in black with `opacity` as alpha.
struct ContrastVisionTestQuestion {
    std::string letter;                // one of `options`
    double opacity = 0;                // 0 to 1
    std::vector<std::string> options;  // four distinct upper-case letters, random order

    friend bool operator==(const ContrastVisionTestQuestion&, const ContrastVisionTestQuestion&) = default;
};

}  // namespace vistrel
