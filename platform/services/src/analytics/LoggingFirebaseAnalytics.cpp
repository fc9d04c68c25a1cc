/*
 * Records Firebase Analytics events in the SDK event log, with the name and parameter map.
 */
#include "services/analytics/LoggingFirebaseAnalytics.h"

namespace services {

void LoggingFirebaseAnalytics::logEvent(const std::string& name,
                                        const std::map<std::string, std::string>& parameters) {
    log_->append("FirebaseAnalytics", "logEvent", {{"name", name}, {"parameters", parameters}});
}

}  // namespace services
