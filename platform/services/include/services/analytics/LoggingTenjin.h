#pragma once

#include <memory>

#include "services/analytics/SdkEventLog.h"
#include "services/analytics/Tenjin.h"

namespace services {

// The desktop Tenjin: records each call in the SDK event log and sends nothing. The API key and the
// store receipt are recorded by length only.
class LoggingTenjin final : public Tenjin {
public:
    explicit LoggingTenjin(std::shared_ptr<SdkEventLog> log) : log_(std::move(log)) {}

    void sharedInstance(const std::string& apiKey) override;
    void optIn() override;
    void optOut() override;
    void registerAppForAdNetworkAttribution() override;
    void connect() override;

    void sendEvent(const std::string& name) override;
    void updatePostbackConversionValue(std::int32_t value) override;
    void transaction(const std::string& productName, const std::string& currencyCode, std::int64_t quantity,
                     const std::string& unitPrice) override;
    void transaction(const std::string& productName, const std::string& currencyCode, std::int64_t quantity,
                     const std::string& unitPrice, const std::string& transactionId,
                     const std::vector<std::uint8_t>& receipt) override;

private:
    std::shared_ptr<SdkEventLog> log_;
};

}  // namespace services
