/*
 * Records each error given to Crashlytics in the SDK event log: domain, code, user info and
 * description.
 */
#include "services/analytics/LoggingCrashlytics.h"

namespace services {

void LoggingCrashlytics::record(const fundrel::Error& error) {
    log_->append("Crashlytics", "record",
                 {{"domain", error.domain},
                  {"code", error.code},
                  {"userInfo", error.userInfo},
                  {"description", error.description}});
}

}  // namespace services
