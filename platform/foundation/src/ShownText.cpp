/*
 * Renders text for messages: printable ASCII is kept, while quotes, backslashes and every other
 * byte become \xHH, for example a tab becomes \x09. The result is wrapped in quotes, with "..."
 * after them when text past the limit was cut.
 */
#include "foundation/ShownText.h"

namespace foundation {

std::string shownText(std::string_view text, std::size_t limit) {
    constexpr char hex[] = "0123456789ABCDEF";
    std::string out = "\"";
    for (const unsigned char c : text.substr(0, limit)) {
        if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\') {
            out += char(c);
        } else {
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 0xF];
        }
    }
    out += text.size() > limit ? "\"..." : "\"";
    return out;
}

}  // namespace foundation
