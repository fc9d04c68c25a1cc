#pragma once

#include <map>
#include <string>

namespace services {

// Facebook App Events on its shared instance: event and purchase logging. Parameter names are the
// key texts unchanged.
class AppEvents {
public:
    virtual ~AppEvents() = default;
    virtual void logEvent(const std::string& name, const std::map<std::string, std::string>& parameters) = 0;
    virtual void logPurchase(double amount, const std::string& currency,
                             const std::map<std::string, std::string>& parameters) = 0;
};

}  // namespace services
