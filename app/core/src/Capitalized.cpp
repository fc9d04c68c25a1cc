#include "core/Capitalized.h"

namespace vistrel {
namespace {

bool separatesWords(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}
char upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

std::string capitalized(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    bool wordStart = true;
    for (char c : text) {
        if (separatesWords(c)) {
            result += c;
            wordStart = true;
            continue;
        }
        result += wordStart ? upper(c) : lower(c);
        wordStart = false;
    }
    return result;
}

}  // namespace vistrel
