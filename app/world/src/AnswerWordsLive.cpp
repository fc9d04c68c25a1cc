/*
 * Pairs the localized "yes" and "no" as the question tests' answer words.
 */
#include "world/AnswerWordsLive.h"

#include "resources/LocalizedStrings.h"

namespace vistrel {

VisionTestQuestion::AnswerWords liveAnswerWords() {
    return {LocalizedStrings::yes(), LocalizedStrings::no()};
}

}  // namespace vistrel
