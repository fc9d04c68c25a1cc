/*
 * Holds the letter sets the tests draw from, and splits text into characters by UTF-8 lead byte so
 * that draws work per character rather than per byte. randomCharacter and randomDistinctCharacters
 * build on characters and use RandomSource for the draws.
 */
#include "core/Letters.h"

#include <algorithm>

#include "core/FatalError.h"
#include "core/RandomSource.h"

namespace vistrel {
namespace {

// The length of the UTF-8 sequence that starts with `lead`; a stray byte stands alone.
std::size_t sequenceLength(unsigned char lead) {
    // Bytes F8 and above are no valid lead, so they stand alone, like the continuation bytes 80 to
    // BF.
    if (lead >= 0xF0 && lead < 0xF8) return 4;
    if (lead >= 0xE0) return lead < 0xF0 ? 3 : 1;
    if (lead >= 0xC0) return 2;
    return 1;
}

}  // namespace

const std::string& optotypeLetters() {
    // The 12 optotype letters.
    static const std::string letters = "CDEFHKNPRUVZ";
    return letters;
}

const std::string& lettersWithoutIO() {
    static const std::string letters = "ABCDEFGHJKLMNPQRSTUVWXYZ";
    return letters;
}

std::vector<std::string> characters(std::string_view text) {
    std::vector<std::string> result;
    for (std::size_t i = 0; i < text.size();) {
        // A sequence cut off at the end is kept as the shorter remainder: a lone E2 byte at the
        // end yields one one-byte character.
        auto length = std::min(sequenceLength(static_cast<unsigned char>(text[i])), text.size() - i);
        result.emplace_back(text.substr(i, length));
        i += length;
    }
    return result;
}

std::optional<std::string> randomCharacter(std::string_view text) {
    auto all = characters(text);
    if (all.empty()) return std::nullopt;
    // Empty text yields nullopt rather than a draw from an empty range, which uniformIndex treats
    // as fatal.
    return std::move(all[RandomSource::uniformIndex(all.size())]);
}

std::vector<std::string> randomDistinctCharacters(std::string_view text, int count) {
    if (count < 0) fatalError("the count of distinct characters must not be negative");
    const auto source = characters(text);
    std::vector<std::string> result;
    std::vector<std::string> left;
    // Each draw picks uniformly among the characters not yet drawn. A character repeated in the
    // text weighs more in a draw but is still returned only once.
    for (int draw = 0; draw < count; ++draw) {
        left.clear();
        for (const auto& character : source) {
            if (std::find(result.begin(), result.end(), character) == result.end()) left.push_back(character);
        }
        if (left.empty()) break;  // every later draw would add nothing as well
        result.push_back(left[RandomSource::uniformIndex(left.size())]);
    }
    return result;
}

}  // namespace vistrel
