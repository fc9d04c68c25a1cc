#pragma once

#include <memory>

#include "services/analytics/SdkEventLog.h"
#include "services/metrica/YandexMetrica.h"

namespace services {

// The desktop Yandex Mobile Metrica: records each call in the SDK event log and sends nothing, so
// no failure is ever reported. The API key is recorded by length only.
class LoggingYandexMetrica final : public YandexMetrica {
public:
    explicit LoggingYandexMetrica(std::shared_ptr<SdkEventLog> log) : log_(std::move(log)) {}

    void activate(const YandexMetricaConfiguration& configuration) override;
    void reportEvent(const std::string& name, const std::map<std::string, std::string>& parameters,
                     FailureCallback onFailure) override;

private:
    std::shared_ptr<SdkEventLog> log_;
};

}  // namespace services
