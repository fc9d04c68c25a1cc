/*
 * Parses an image list with one entry per line: a name, a positive width and height, and either
 * "template" or "original". Blank lines and lines starting with '#' are skipped. The first bad
 * line throws, and the message gives its line number and an escaped copy of it.
 */
#include "foundation/ImageList.h"

#include <locale>
#include <sstream>
#include <stdexcept>
#include <string>

#include "foundation/ShownText.h"

namespace foundation {

std::vector<ImageListEntry> readImageList(std::istream& in) {
    std::vector<ImageListEntry> entries;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        const auto first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#') continue;
        std::istringstream fields(line);
        // The classic locale keeps number parsing independent of the global locale, so digit
        // grouping can never slip into a width.
        fields.imbue(std::locale::classic());
        ImageListEntry entry;
        std::string rendering, extra;
        // A successful read of a fifth field rejects the line; for example, "icon 16 16 template
        // x" is malformed.
        if (!(fields >> entry.name >> entry.width >> entry.height >> rendering) || (fields >> extra) ||
            entry.width <= 0 || entry.height <= 0 || (rendering != "template" && rendering != "original")) {
            // A last line without its line break is where a copy of the list stopped short.
            const bool cutShort = in.eof();
            // getline sets eof only when the stream ends without a final line break, which tells a
            // cut-off copy apart from a bad line.
            throw std::runtime_error((cutShort ? "truncated at line " : "malformed at line ") +
                                     std::to_string(number) + ": " + shownText(line));
        }
        entry.isTemplate = rendering == "template";
        entries.push_back(entry);
    }
    return entries;
}

}  // namespace foundation
