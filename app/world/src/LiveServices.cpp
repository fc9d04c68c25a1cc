/*
 * Installs the live implementations into global replaceable slots: the screen density lookup, the
 * answer words, a tracking prompt built with the application name, and the UI target made of the
 * app's name, identifier and URL scheme. Reads of these slots made before this call see whatever
 * the slots held then.
 */
#include "world/LiveServices.h"

#include "core/ScreenDensity.h"
#include "core/VisionTestQuestion.h"
#include "fundrel_ui/Target.h"
#include "services/tracking/StoredTrackingAuthorization.h"
#include "world/AnswerWordsLive.h"
#include "world/ApplicationName.h"
#include "world/ScreenDensityLive.h"
#include "world/TrackingPrompt.h"

namespace vistrel {

void installLiveServices() {
    ScreenDensity::lookupSlot().replace(liveScreenDensity);
    VisionTestQuestion::answerWordsSlot().replace(liveAnswerWords);
    services::StoredTrackingAuthorization::promptSlot().replace(TrackingPrompt::make(applicationName));
    fundrel_ui::Target::slot().replace(
        fundrel_ui::Target{applicationName, applicationIdentifier, {applicationURLScheme}});
}

}  // namespace vistrel
