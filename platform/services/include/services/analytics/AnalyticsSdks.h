#pragma once

#include <memory>

#include "services/analytics/AppEvents.h"
#include "services/analytics/Crashlytics.h"
#include "services/analytics/FirebaseAnalytics.h"
#include "services/analytics/SdkEventLog.h"
#include "services/analytics/Tenjin.h"

namespace services {

// The analytics SDKs the app reaches, in one replaceable set: the app uses the live set, tests
// install recorders. Reading and installing are safe from any thread; an installed set stays alive
// for callers that already hold it.
struct AnalyticsSdks {
    std::shared_ptr<FirebaseAnalytics> firebaseAnalytics;
    std::shared_ptr<Crashlytics> crashlytics;
    std::shared_ptr<AppEvents> appEvents;
    std::shared_ptr<Tenjin> tenjin;

    // Desktop stand-ins that record every call in `log` and send nothing.
    static AnalyticsSdks logging(std::shared_ptr<SdkEventLog> log);
    // The stand-ins over the standard log in the user's data folder.
    static AnalyticsSdks live();

    // The installed set; the live set until something else is installed.
    static AnalyticsSdks current();
    // Installs `sdks` and returns the set it replaces. A missing SDK takes no calls while installed.
    static AnalyticsSdks install(AnalyticsSdks sdks);
};

}  // namespace services
