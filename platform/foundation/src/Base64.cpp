/*
 * Converts bytes to and from standard padded Base64 text. encode packs each three bytes into a
 * 24-bit group and cuts it into four 6-bit indices into the alphabet. decode reverses this through
 * a table built at compile time from that same alphabet, so the two directions always agree.
 */
#include "Base64.h"

#include <array>

namespace foundation::base64 {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Maps each byte value to its index in the alphabet, or -1 for bytes outside it; decode treats -1
// as an invalid character, and that includes '='.
constexpr std::array<int, 256> makeReverse() {
    std::array<int, 256> table{};
    for (auto& entry : table) entry = -1;
    for (int i = 0; i < 64; ++i) table[static_cast<unsigned char>(kAlphabet[i])] = i;
    return table;
}
constexpr std::array<int, 256> kReverse = makeReverse();

}  // namespace

std::string encode(const Data& bytes) {
    std::string text;
    // Every started group of three bytes becomes four characters, so for example 4 bytes reserve 8
    // characters.
    text.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        std::uint32_t group = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
        text += kAlphabet[(group >> 18) & 63];
        text += kAlphabet[(group >> 12) & 63];
        text += kAlphabet[(group >> 6) & 63];
        text += kAlphabet[group & 63];
    }
    // One or two leftover bytes give a padded final group; for example, one byte 0xFF gives group
    // 0xFF0000, indices 63 and 48, and the text "/w==".
    std::size_t rest = bytes.size() - i;
    if (rest > 0) {
        std::uint32_t group = bytes[i] << 16;
        if (rest == 2) group |= bytes[i + 1] << 8;
        text += kAlphabet[(group >> 18) & 63];
        text += kAlphabet[(group >> 12) & 63];
        text += rest == 2 ? kAlphabet[(group >> 6) & 63] : '=';
        text += '=';
    }
    return text;
}

std::optional<Data> decode(std::string_view text) {
    // Padded text always comes in whole groups of four, so any other length cannot be valid.
    if (text.size() % 4 != 0) return std::nullopt;
    std::size_t padding = 0;
    // Only the last group may carry padding; an '=' anywhere else finds -1 in the table and is
    // rejected.
    if (!text.empty() && text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;

    Data bytes;
    bytes.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        bool last = i + 4 == text.size();
        // Padded positions count as zero bits, so the group still shifts out to 24 bits and its
        // bytes sit at the same offsets.
        std::size_t digits = last ? 4 - padding : 4;
        std::uint32_t group = 0;
        for (std::size_t j = 0; j < 4; ++j) {
            int value = 0;
            if (j < digits) {
                value = kReverse[static_cast<unsigned char>(text[i + j])];
                if (value < 0) return std::nullopt;
            }
            group = (group << 6) | static_cast<std::uint32_t>(value);
        }
        bytes.push_back(static_cast<std::uint8_t>(group >> 16));
        if (digits >= 3) bytes.push_back(static_cast<std::uint8_t>(group >> 8));
        if (digits == 4) bytes.push_back(static_cast<std::uint8_t>(group));
        // Bits that the padding leaves unused must be zero.
        if (digits == 2 && (group & 0xFFFF) != 0) return std::nullopt;
        if (digits == 3 && (group & 0xFF) != 0) return std::nullopt;
    }
    return bytes;
}

}  // namespace foundation::base64
