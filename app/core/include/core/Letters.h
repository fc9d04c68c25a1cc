#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vistrel {

// The twelve optotype letters of the acuity test: "CDEFHKNPRUVZ".
const std::string& optotypeLetters();
// The 24-letter alphabet without I and O, upper case.
const std::string& lettersWithoutIO();

// The characters of a UTF-8 text, each as its own text, in order.
std::vector<std::string> characters(std::string_view text);

// One character of the text, every position equally likely; none for an empty text.
std::optional<std::string> randomCharacter(std::string_view text);

// At most `count` different characters of the text, in the order drawn: min(count, number of
// distinct characters). A negative count is a programmer error that stops the program.
std::vector<std::string> randomDistinctCharacters(std::string_view text, int count);

}  // namespace vistrel
