#include "world/LiveServices.h"

#include "core/ScreenDensity.h"
#include "core/VisionTestQuestion.h"
#include "world/AnswerWordsLive.h"
#include "world/ScreenDensityLive.h"

namespace vistrel {

void installLiveServices() {
    ScreenDensity::lookupSlot().replace(liveScreenDensity);
    VisionTestQuestion::answerWordsSlot().replace(liveAnswerWords);
}

}  // namespace vistrel
