#include "services/analytics/LoggingCrashlytics.h"

namespace services {

void LoggingCrashlytics::record(const std::string& domain, std::int64_t code,
                                const std::map<std::string, std::string>& userInfo) {
    log_->append("Crashlytics", "record", {{"domain", domain}, {"code", code}, {"userInfo", userInfo}});
}

}  // namespace services
