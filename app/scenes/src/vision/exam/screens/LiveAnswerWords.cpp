/*
 * Supplies yes and no answer words from the localized strings, and installs them as
 * VisionTestQuestion's lookup only when none is set.
 */
#include "scenes/vision/exam/screens/LiveAnswerWords.h"

#include "resources/LocalizedStrings.h"

namespace vistrel {

VisionTestQuestion::AnswerWords liveAnswerWords() {
    return {LocalizedStrings::yes(), LocalizedStrings::no()};
}

void installLiveAnswerWordsIfNone() {
    // The setter returns the old lookup. If there was one, it is put straight back, so an earlier
    // lookup stays in place.
    auto previous = VisionTestQuestion::setAnswerWordsLookup(liveAnswerWords);
    if (previous) VisionTestQuestion::setAnswerWordsLookup(std::move(previous));
}

}  // namespace vistrel
