/*
 * Provides the fixed sets of Ishihara plates, each set built once on first use, and draws wrong
 * answer options for a plate. Plate image names are made from their answers. The three blank
 * plates have an empty answer. wrongOptions draws letters for a letter answer and numbers from 1
 * to 99 otherwise, so the options match the kind of answer the plate has.
 */
#include "core/IshiharaItem.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "core/Letters.h"
#include "core/RandomSource.h"

namespace vistrel {

const std::vector<IshiharaItem>& IshiharaItem::plates() {
    static const std::vector<IshiharaItem> plates = [] {
        // 27 answers: 18 numbers and 9 letters.
        constexpr std::array<std::string_view, 27> answers{
            "1",  "2",  "3",  "4",  "5", "6", "7", "8", "9", "13", "25", "31", "32", "46",
            "58", "63", "74", "92", "A", "E", "F", "K", "M", "N",  "P",  "R",  "T"};
        std::vector<IshiharaItem> items;
        // The image name is ishihara_ followed by the answer, for example ishihara_25.
        for (auto answer : answers) items.push_back({"ishihara_" + std::string(answer), std::string(answer)});
        return items;
    }();
    return plates;
}

const std::vector<IshiharaItem>& IshiharaItem::blankPlates() {
    static const std::vector<IshiharaItem> plates{
        {"ishihara-empty-1", ""}, {"ishihara-empty-2", ""}, {"ishihara-empty-3", ""}};
    return plates;
}

std::vector<std::string> IshiharaItem::wrongOptions(int count) const {
    // Each draw takes a position among the candidates still left, in alphabet or number order.
    auto candidates = characters(lettersWithoutIO());
    // A number or empty answer is not among the letters, so the candidates become 1 to 99.
    if (std::find(candidates.begin(), candidates.end(), answer) == candidates.end()) {
        candidates.clear();
        for (int number = 1; number <= 99; ++number) candidates.push_back(std::to_string(number));
    }
    // Removes the answer so it never shows up as a wrong option. For an empty answer nothing is
    // removed.
    std::erase(candidates, answer);
    std::vector<std::string> options;
    // Each drawn candidate is erased, so the options stay distinct. A count above the number of
    // candidates stops early.
    for (int i = 0; i < count && !candidates.empty(); ++i) {
        auto drawn =
            candidates.begin() + static_cast<std::ptrdiff_t>(RandomSource::uniformIndex(candidates.size()));
        options.push_back(std::move(*drawn));
        candidates.erase(drawn);
    }
    return options;
}

}  // namespace vistrel
