#pragma once

#include <memory>
#include <optional>

#include "foundation/Replaceable.h"
#include "foundation/UserDefaults.h"
#include "services/analytics/SdkEventLog.h"
#include "services/metrica/YandexMetrica.h"
#include "services/startup/FacebookCore.h"
#include "services/startup/FirebaseApp.h"
#include "services/tracking/TrackingAuthorization.h"

namespace services {

// The outside SDKs that the start-up reaches besides the analytics ones, in one replaceable set:
// the app uses the live set, tests put recorders in the slot. Reading and replacing are safe from
// any thread; a replaced set stays alive for callers that already hold it.
struct StartupSdks {
    std::shared_ptr<FirebaseApp> firebaseApp;
    std::shared_ptr<FacebookCore> facebookCore;
    std::shared_ptr<YandexMetrica> yandexMetrica;
    std::shared_ptr<TrackingAuthorization> trackingAuthorization;

    // Desktop stand-ins: the SDKs record every call in `log`; the tracking answer is kept in `store`.
    static StartupSdks logging(std::shared_ptr<SdkEventLog> log,
                               std::shared_ptr<foundation::UserDefaults> store);
    // Over the standard event log and the standard user-defaults store.
    static StartupSdks live();

    // The set in slot(); the live set, made on first use, while it holds none.
    static StartupSdks current();
    // Replacing the set makes nothing live, so tests never reach the user's files.
    static foundation::Replaceable<std::optional<StartupSdks>>& slot();
};

}  // namespace services
