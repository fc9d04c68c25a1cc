/*
 * Installs the live services at launch: a tracking prompt built with the application's name, then
 * the live screen density and the live answer words.
 */
#include "main/LiveServices.h"

#include "main/TrackingPrompt.h"
#include "scenes/vision/exam/screens/LiveAnswerWords.h"
#include "scenes/vision/exam/screens/LiveScreenDensity.h"
#include "services/tracking/StoredTrackingAuthorization.h"

namespace vistrel {

void installLiveServices(const std::string& applicationName) {
    using services::StoredTrackingAuthorization;
    if (auto installed = StoredTrackingAuthorization::installPrompt(TrackingPrompt::make(applicationName)))
        StoredTrackingAuthorization::installPrompt(std::move(installed));
    installLiveScreenDensityIfNone();
    installLiveAnswerWordsIfNone();
}

}  // namespace vistrel
