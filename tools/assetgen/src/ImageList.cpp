/*
 * Parses the image list: one image per line as name, width, height and either "template" or
 * "original". Blank lines and lines starting with '#' are skipped. Any other line that breaks the
 * format throws, naming its line number and text.
 */
#include "assetgen/ImageList.h"

#include <sstream>
#include <stdexcept>
#include <string>

namespace assetgen {

std::vector<ImageSpec> readImageList(std::istream& in) {
    std::vector<ImageSpec> specs;
    std::string line;
    // Counts every line read, skipped ones included, so the error message points at the real line
    // in the file.
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        const auto first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#') continue;
        std::istringstream fields(line);
        // The classic locale keeps number parsing independent of the program's global locale.
        fields.imbue(std::locale::classic());
        ImageSpec spec;
        std::string rendering, extra;
        // A successful fifth read means extra fields are present, which also makes the line
        // malformed.
        if (!(fields >> spec.name >> spec.width >> spec.height >> rendering) || (fields >> extra) ||
            spec.width <= 0 || spec.height <= 0 || (rendering != "template" && rendering != "original")) {
            throw std::runtime_error("image list line " + std::to_string(number) + " is malformed: " + line);
        }
        spec.isTemplate = rendering == "template";
        specs.push_back(spec);
    }
    return specs;
}

}  // namespace assetgen
