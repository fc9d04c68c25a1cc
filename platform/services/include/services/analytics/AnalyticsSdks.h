#pragma once

#include <memory>
#include <optional>

#include "foundation/Replaceable.h"
#include "services/analytics/AppEvents.h"
#include "services/analytics/Crashlytics.h"
#include "services/analytics/FirebaseAnalytics.h"
#include "services/analytics/SdkEventLog.h"
#include "services/analytics/Tenjin.h"

namespace services {

// The analytics SDKs the app reaches, in one replaceable set: the app uses the live set, tests put
// recorders in the slot. Reading and replacing are safe from any thread; a replaced set stays alive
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

    // The set in slot(); the live set, made on first use, while it holds none.
    static AnalyticsSdks current();
    // A missing SDK of a set in the slot takes no calls while it is there.
    static foundation::Replaceable<std::optional<AnalyticsSdks>>& slot();
};

}  // namespace services
