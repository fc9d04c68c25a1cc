#pragma once

#include <optional>
#include <string>

namespace services {

// The Yandex Mobile Metrica SDK's configuration. Built only from an API key in its documented
// form, a UUID in text (8-4-4-4-12 hexadecimal digits); any other key builds nothing.
class YandexMetricaConfiguration {
public:
    static std::optional<YandexMetricaConfiguration> make(const std::string& apiKey);
    static bool isValidApiKey(const std::string& apiKey);

    const std::string& apiKey() const { return apiKey_; }

private:
    explicit YandexMetricaConfiguration(std::string apiKey) : apiKey_(std::move(apiKey)) {}

    std::string apiKey_;
};

}  // namespace services
