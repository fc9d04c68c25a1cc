#pragma once

#include <functional>
#include <map>
#include <string>

#include "services/metrica/YandexMetricaConfiguration.h"

namespace services {

// The Yandex Mobile Metrica SDK's class-level operations as the app calls them.
class YandexMetrica {
public:
    using FailureCallback = std::function<void(const std::string& error)>;

    virtual ~YandexMetrica() = default;
    virtual void activate(const YandexMetricaConfiguration& configuration) = 0;
    virtual void reportEvent(const std::string& name, const std::map<std::string, std::string>& parameters,
                             FailureCallback onFailure) = 0;
};

}  // namespace services
