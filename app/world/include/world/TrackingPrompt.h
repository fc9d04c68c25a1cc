#pragma once

#include <string>

#include "services/tracking/StoredTrackingAuthorization.h"

namespace vistrel {

// The desktop's form of the system's tracking question: an alert in the system's style that the
// application draws over its key window, above whatever that window shows. Its message is the
// application's usage description, saying what the answer changes.
struct TrackingPrompt {
    static constexpr const char* askNotToTrack = "Ask App Not to Track";
    static constexpr const char* allow = "Allow";
    static constexpr const char* usageDescription =
        "If you allow it, Vistrel lets its advertising and attribution partners link your use of the app to "
        "the ad that brought you here. If you ask it not to track, both stay switched off.";

    // "Allow “Vistrel” to track your activity across other companies’ apps and websites?"
    static std::string title(const std::string& applicationName);

    // The prompt of the tracking authorization: presents the alert on the key window; answers true
    // for "Allow" and false for "Ask App Not to Track" once the alert has gone, and no answer when
    // there is no window to ask in.
    static services::StoredTrackingAuthorization::Prompt make(std::string applicationName);
};

}  // namespace vistrel
