#include "core/VisionTestQuestion.h"

#include <mutex>
#include <utility>

#include "core/Capitalized.h"

namespace vistrel {
namespace {

std::mutex& lookupMutex() {
    static std::mutex mutex;
    return mutex;
}

VisionTestQuestion::AnswerWordsLookup& lookupSlot() {
    static VisionTestQuestion::AnswerWordsLookup lookup;
    return lookup;
}

VisionTestQuestion::AnswerWords capitalizedAnswerWords() {
    VisionTestQuestion::AnswerWordsLookup lookup;
    {
        std::lock_guard lock(lookupMutex());
        lookup = lookupSlot();
    }
    auto words = lookup ? lookup() : VisionTestQuestion::AnswerWords{"yes", "no"};
    return {capitalized(words.yes), capitalized(words.no)};
}

}  // namespace

VisionTestQuestion::AnswerWordsLookup VisionTestQuestion::setAnswerWordsLookup(AnswerWordsLookup lookup) {
    std::lock_guard lock(lookupMutex());
    return std::exchange(lookupSlot(), std::move(lookup));
}

const std::vector<VisionTestQuestion>& VisionTestQuestion::visualField() {
    static const std::vector<VisionTestQuestion> questions = [] {
        auto [yes, no] = capitalizedAnswerWords();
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
