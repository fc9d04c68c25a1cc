/*
 * Records App Events calls in the SDK event log under "AppEvents", with the parameter map as
 * given.
 */
#include "services/analytics/LoggingAppEvents.h"

namespace services {

void LoggingAppEvents::logEvent(const std::string& name,
                                const std::map<std::string, std::string>& parameters) {
    log_->append("AppEvents", "logEvent", {{"name", name}, {"parameters", parameters}});
}

void LoggingAppEvents::logPurchase(double amount, const std::string& currency,
                                   const std::map<std::string, std::string>& parameters) {
    // A NaN or infinite amount is written as text, since the log's JSON has neither.
    log_->append("AppEvents", "logPurchase",
                 {{"amount", amount}, {"currency", currency}, {"parameters", parameters}});
}

}  // namespace services
