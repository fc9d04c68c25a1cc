/*
 * Stands in for services::YandexMetrica in tests, writing the activation and each reported event
 * to the shared CallLog. Of the configuration, only its API key goes into the line.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "services/metrica/YandexMetrica.h"
#include "testsupport/CallLog.h"
#include "testsupport/CallText.h"

namespace testsupport {

// Reports every event as not sent, as a failure that changes nothing for the application.
class RecordingYandexMetrica final : public services::YandexMetrica {
public:
    explicit RecordingYandexMetrica(std::shared_ptr<CallLog> log) : log_(std::move(log)) {}
    void activate(const services::YandexMetricaConfiguration& configuration) override {
        log_->add("YandexMetrica.activate(" + configuration.apiKey() + ")");
    }
    void reportEvent(const std::string& name, const std::map<std::string, std::string>& parameters,
                     FailureCallback onFailure) override {
        log_->add("YandexMetrica.reportEvent(" + name + ", " + callText(parameters) + ")");
        // The failure callback runs at once, inside reportEvent, with the message "not sent". An
        // empty callback is skipped.
        if (onFailure) onFailure("not sent");
    }

private:
    std::shared_ptr<CallLog> log_;
};

}  // namespace testsupport
