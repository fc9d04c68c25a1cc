/*
 * Trims Unicode white space from both ends of UTF-8 text, one encoded sequence at a time. The
 * forward scan steps by the length its lead byte announces. The backward scan walks back over at
 * most three continuation bytes to find where a sequence starts. Anything malformed or cut off
 * decodes to U+FFFD, which is not white space, so trimming stops there and those bytes are kept.
 */
#include "WhiteSpace.h"

#include <cstdint>

namespace remote_settings {
namespace {

bool isWhiteSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
           c == 0x3000;
}

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// The code point of the well-formed sequence at text[begin, end); U+FFFD, never white space,
// for anything else.
char32_t decode(std::string_view text, std::size_t begin, std::size_t end) {
    const auto lead = static_cast<unsigned char>(text[begin]);
    const std::size_t length = end - begin;
    // A single byte at or above 0x80 is a stray lead or continuation byte, not a character.
    if (length == 1) return lead < 0x80 ? lead : 0xFFFD;
    char32_t c = 0;
    if (length == 2 && (lead & 0xE0) == 0xC0)
        c = lead & 0x1F;
    else if (length == 3 && (lead & 0xF0) == 0xE0)
        c = lead & 0x0F;
    else if (length == 4 && (lead & 0xF8) == 0xF0)
        c = lead & 0x07;
    else
        return 0xFFFD;
    // Each continuation byte adds six low bits, for example C2 A0 gives (2 << 6) | 0x20 = 0xA0.
    for (std::size_t i = begin + 1; i < end; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (!isContinuation(byte)) return 0xFFFD;
        c = (c << 6) | (byte & 0x3F);
    }
    return c;
}

std::size_t sequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    // An invalid lead byte counts as one byte, so the scan always advances.
    return 1;
}

}  // namespace

std::string trimWhiteSpace(std::string_view text) {
    std::size_t begin = 0;
    while (begin < text.size()) {
        const std::size_t length = sequenceLength(static_cast<unsigned char>(text[begin]));
        // A sequence that runs past the end of the text stops the front scan.
        if (begin + length > text.size() || !isWhiteSpace(decode(text, begin, begin + length))) break;
        begin += length;
    }
    std::size_t end = text.size();
    while (end > begin) {
        std::size_t start = end - 1;
        // The limit of four bytes keeps a run of stray continuation bytes from pulling the start
        // further back. For "a\xC2\xA0": end is 3, start moves from 2 to 1, decode(1, 3) gives
        // U+00A0, and end becomes 1.
        while (start > begin && end - start < 4 && isContinuation(static_cast<unsigned char>(text[start])))
            --start;
        if (!isWhiteSpace(decode(text, start, end))) break;
        end = start;
    }
    return std::string(text.substr(begin, end - begin));
}

}  // namespace remote_settings
