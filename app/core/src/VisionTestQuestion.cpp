/*
 * Builds the fixed yes/no question lists for the visual field and astigmatism tests, each list
 * built once on first use. The answer words come from a replaceable lookup, with yes and no as the
 * fallback, and are capitalized. Each question's answer is one of its two options.
 */
#include "core/VisionTestQuestion.h"

#include "core/Capitalized.h"

namespace vistrel {
namespace {

VisionTestQuestion::AnswerWords capitalizedAnswerWords() {
    auto lookup = VisionTestQuestion::answerWordsSlot().current();
    // With no lookup set, the fallback words are used.
    auto words = lookup ? lookup() : VisionTestQuestion::AnswerWords{"yes", "no"};
    return {capitalized(words.yes), capitalized(words.no)};
}

}  // namespace

foundation::Replaceable<VisionTestQuestion::AnswerWordsLookup>& VisionTestQuestion::answerWordsSlot() {
    static foundation::Replaceable<AnswerWordsLookup> lookup;
    return lookup;
}

const std::vector<VisionTestQuestion>& VisionTestQuestion::visualField() {
    static const std::vector<VisionTestQuestion> questions = [] {
        // The words are read only when the list is first built, so a lookup set later does not
        // change it.
        auto [yes, no] = capitalizedAnswerWords();
        // The second question asks about defects, so No is its right answer.
        return std::vector<VisionTestQuestion>{
            {"Do all lines and squares appear equal and regular?", yes, {yes, no}},
            {"Are any parts of the grid missing, distorted or darker than the rest?", no, {yes, no}},
        };
    }();
    return questions;
}

const std::vector<VisionTestQuestion>& VisionTestQuestion::astigmatism() {
    static const std::vector<VisionTestQuestion> questions = [] {
        auto [yes, no] = capitalizedAnswerWords();
        return std::vector<VisionTestQuestion>{
            {"Focus on the center. Do all the lines appear in the same shade of black?", yes, {yes, no}},
        };
    }();
    return questions;
}

}  // namespace vistrel
