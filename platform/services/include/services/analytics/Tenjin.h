#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace services {

// The Tenjin attribution SDK's class-level operations. A unit price is an exact decimal in plain
// text ("4.99"), so no binary rounding creeps into a reported amount.
class Tenjin {
public:
    virtual ~Tenjin() = default;

    // Creates the shared instance for the attribution service's API key.
    virtual void sharedInstance(const std::string& apiKey) = 0;
    virtual void optIn() = 0;
    virtual void optOut() = 0;
    virtual void registerAppForAdNetworkAttribution() = 0;
    virtual void connect() = 0;

    virtual void sendEvent(const std::string& name) = 0;
    virtual void updatePostbackConversionValue(std::int32_t value) = 0;
    virtual void transaction(const std::string& productName, const std::string& currencyCode,
                             std::int64_t quantity, const std::string& unitPrice) = 0;
    virtual void transaction(const std::string& productName, const std::string& currencyCode,
                             std::int64_t quantity, const std::string& unitPrice,
                             const std::string& transactionId, const std::vector<std::uint8_t>& receipt) = 0;
};

}  // namespace services
