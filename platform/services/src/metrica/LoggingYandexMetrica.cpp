/*
 * Records YandexMetrica activation and events in the SDK event log; the API key is logged only by
 * its length.
 */
#include "services/metrica/LoggingYandexMetrica.h"

namespace services {
namespace {

constexpr std::string_view kService = "YandexMetrica";

}  // namespace

void LoggingYandexMetrica::activate(const YandexMetricaConfiguration& configuration) {
    log_->append(kService, "activate",
                 {{"apiKeyLength", static_cast<std::int64_t>(configuration.apiKey().size())}});
}

// The failure callback is unnamed and never called, since append reports no failure.
void LoggingYandexMetrica::reportEvent(const std::string& name,
                                       const std::map<std::string, std::string>& parameters,
                                       FailureCallback) {
    log_->append(kService, "reportEvent", {{"name", name}, {"parameters", parameters}});
}

}  // namespace services
