#include "core/Capitalized.h"

#include <glib.h>

namespace vistrel {
namespace {

void append(std::string& out, gunichar c) {
    char bytes[6];
    out.append(bytes, static_cast<std::size_t>(g_unichar_to_utf8(c, bytes)));
}

}  // namespace

std::string capitalized(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    bool wordStart = true;
    const char* at = text.data();
    const char* const end = text.data() + text.size();
    while (at < end) {
        const gunichar c = g_utf8_get_char_validated(at, end - at);
        if (c == static_cast<gunichar>(-1) || c == static_cast<gunichar>(-2)) {
            // Not UTF-8: the byte is kept as it is and the word goes on.
            result += *at++;
            wordStart = false;
            continue;
        }
        const char* next = g_utf8_next_char(at);
        if (g_unichar_isspace(c)) {
            result.append(at, next);
            wordStart = true;
        } else {
            // The Unicode character data's own mappings, the same in every locale.
            append(result, wordStart ? g_unichar_totitle(c) : g_unichar_tolower(c));
            wordStart = false;
        }
        at = next;
    }
    return result;
}

}  // namespace vistrel
