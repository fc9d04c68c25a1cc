#include "core/IshiharaItem.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "core/Letters.h"
#include "core/RandomSource.h"

namespace vistrel {
namespace {

bool contains(const std::vector<std::string>& texts, std::string_view text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

bool isLetterPlate(const std::string& answer) {
    auto letters = characters(answer);
    return letters.size() == 1 && contains(characters(lettersWithoutIO()), letters.front());
}

}  // namespace

const std::vector<IshiharaItem>& IshiharaItem::plates() {
    static const std::vector<IshiharaItem> plates = [] {
        constexpr std::array<std::string_view, 27> answers{
            "1",  "2",  "3",  "4",  "5", "6", "7", "8", "9", "13", "25", "31", "32", "46",
            "58", "63", "74", "92", "A", "E", "F", "K", "M", "N",  "P",  "R",  "T"};
        std::vector<IshiharaItem> items;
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
    std::vector<std::string> options;
    if (isLetterPlate(answer)) {
        for (int i = 0; i < count; ++i) {
            std::string candidates;
            for (const auto& letter : characters(lettersWithoutIO())) {
                if (letter != answer && !contains(options, letter)) candidates += letter;
            }
            auto drawn = randomCharacter(candidates);
            if (!drawn) break;  // the alphabet is spent
            options.push_back(std::move(*drawn));
        }
    } else {
        for (int i = 0; i < count; ++i) {
            std::vector<std::string> candidates;
            for (int number = 1; number <= 99; ++number) {
                auto text = std::to_string(number);
                if (text != answer && !contains(options, text)) candidates.push_back(std::move(text));
            }
            if (candidates.empty()) break;
            options.push_back(std::move(candidates[RandomSource::uniformIndex(candidates.size())]));
        }
    }
    return options;
}

}  // namespace vistrel
