#pragma once

#include <functional>
#include <string>
#include <vector>

#include "foundation/Replaceable.h"

namespace vistrel {

// A yes/no question of the visual field or astigmatism test.
struct VisionTestQuestion {
    std::string question;
    std::string answer;                // one of `options`
    std::vector<std::string> options;  // Yes, then No

    // The localized words of the keys "yes" and "no" (string table "General"), before they are
    // capitalized. The launch puts the strings table's lookup in answerWordsSlot() before the
    // first table is built; without a lookup the keys stand for themselves.
    struct AnswerWords {
        std::string yes;
        std::string no;
    };
    using AnswerWordsLookup = std::function<AnswerWords()>;
    static foundation::Replaceable<AnswerWordsLookup>& answerWordsSlot();

    // The two tables, built on first use and kept for the process.
    static const std::vector<VisionTestQuestion>& visualField();
    static const std::vector<VisionTestQuestion>& astigmatism();

    friend bool operator==(const VisionTestQuestion&, const VisionTestQuestion&) = default;
};

}  // namespace vistrel
