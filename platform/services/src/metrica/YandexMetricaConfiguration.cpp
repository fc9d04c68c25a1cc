/*
 * Checks a Yandex Metrica API key's shape before a configuration is built; make gives none for a
 * malformed key.
 */
#include "services/metrica/YandexMetricaConfiguration.h"

namespace services {
namespace {

bool isHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

}  // namespace

bool YandexMetricaConfiguration::isValidApiKey(const std::string& apiKey) {
    if (apiKey.size() != 36) return false;
    for (std::size_t i = 0; i < apiKey.size(); ++i) {
        // The key must be 36 characters: dashes at 8, 13, 18 and 23, and hex digits of either case
        // elsewhere; a key with its first dash at 9 fails.
        bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? apiKey[i] != '-' : !isHexDigit(apiKey[i])) return false;
    }
    return true;
}

std::optional<YandexMetricaConfiguration> YandexMetricaConfiguration::make(const std::string& apiKey) {
    if (!isValidApiKey(apiKey)) return std::nullopt;
    return YandexMetricaConfiguration(apiKey);
}

}  // namespace services
