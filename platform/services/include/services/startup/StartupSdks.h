#pragma once

#include <memory>
#include <optional>

#include "foundation/UserDefaults.h"
#include "services/analytics/SdkEventLog.h"
#include "services/metrica/YandexMetrica.h"
#include "services/startup/FacebookCore.h"
#include "services/startup/FirebaseApp.h"
#include "services/tracking/TrackingAuthorization.h"

namespace services {

// The outside SDKs that the start-up reaches besides the analytics ones, in one replaceable set:
// the app uses the live set, tests install recorders. Reading and installing are safe from any
// thread; an installed set stays alive for callers that already hold it.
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

    // The installed set; the live set until something else is installed.
    static StartupSdks current();
    // Installs `sdks` and returns the set it replaces, if one was installed; no value goes back to
    // the live set on the next use. Nothing live is made here, so tests never reach the user's files.
    static std::optional<StartupSdks> install(std::optional<StartupSdks> sdks);
};

}  // namespace services
