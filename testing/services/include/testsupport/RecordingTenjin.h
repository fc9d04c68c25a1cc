/*
 * Stands in for services::Tenjin in tests. Every method writes one line naming itself and its
 * arguments to the shared CallLog and returns nothing, so a test can check the order of the
 * attribution calls as text.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "services/analytics/Tenjin.h"
#include "testsupport/CallLog.h"

namespace testsupport {

class RecordingTenjin final : public services::Tenjin {
public:
    explicit RecordingTenjin(std::shared_ptr<CallLog> log) : log_(std::move(log)) {}
    void sharedInstance(const std::string& apiKey) override {
        log_->add("Tenjin.sharedInstance(" + apiKey + ")");
    }
    void optIn() override { log_->add("Tenjin.optIn()"); }
    void optOut() override { log_->add("Tenjin.optOut()"); }
    void registerAppForAdNetworkAttribution() override {
        log_->add("Tenjin.registerAppForAdNetworkAttribution()");
    }
    void connect() override { log_->add("Tenjin.connect()"); }
    void sendEvent(const std::string& name) override { log_->add("Tenjin.sendEvent(" + name + ")"); }
    // std::to_string writes the value in decimal, so a negative value shows with its minus sign.
    void updatePostbackConversionValue(std::int32_t value) override {
        log_->add("Tenjin.updatePostbackConversionValue(" + std::to_string(value) + ")");
    }
    void transaction(const std::string& productName, const std::string& currencyCode, std::int64_t quantity,
                     const std::string& unitPrice) override {
        log_->add("Tenjin.transaction(" + productName + ", " + currencyCode + ", " +
                  std::to_string(quantity) + ", " + unitPrice + ")");
    }
    // This overload adds the transaction id and the receipt to the line. The receipt's bytes are
    // copied into the line as they are, not encoded, so a test that compares the line needs a
    // receipt made of readable characters.
    void transaction(const std::string& productName, const std::string& currencyCode, std::int64_t quantity,
                     const std::string& unitPrice, const std::string& transactionId,
                     const std::vector<std::uint8_t>& receipt) override {
        log_->add("Tenjin.transaction(" + productName + ", " + currencyCode + ", " +
                  std::to_string(quantity) + ", " + unitPrice + ", " + transactionId +
                  ", receipt=" + std::string(receipt.begin(), receipt.end()) + ")");
    }

private:
    std::shared_ptr<CallLog> log_;
};

}  // namespace testsupport
