/*
 * Records each Tenjin call in the SDK event log, one entry per call, with the call's name as the
 * operation. The API key and the receipt bytes are logged only by their length; other arguments go
 * in as given.
 */
#include "services/analytics/LoggingTenjin.h"

namespace services {
namespace {

constexpr std::string_view kService = "Tenjin";

// Turns a size into the signed 64-bit integer form the log's values take here.
SdkValue lengthOf(std::size_t size) {
    return static_cast<std::int64_t>(size);
}

}  // namespace

void LoggingTenjin::sharedInstance(const std::string& apiKey) {
    log_->append(kService, "sharedInstance", {{"apiKeyLength", lengthOf(apiKey.size())}});
}

// Calls without arguments still log an empty argument object.
void LoggingTenjin::optIn() {
    log_->append(kService, "optIn", {});
}

void LoggingTenjin::optOut() {
    log_->append(kService, "optOut", {});
}

void LoggingTenjin::registerAppForAdNetworkAttribution() {
    log_->append(kService, "registerAppForAdNetworkAttribution", {});
}

void LoggingTenjin::connect() {
    log_->append(kService, "connect", {});
}

void LoggingTenjin::sendEvent(const std::string& name) {
    log_->append(kService, "sendEvent", {{"name", name}});
}

void LoggingTenjin::updatePostbackConversionValue(std::int32_t value) {
    // Widened to 64 bits, the log's integer kind.
    log_->append(kService, "updatePostbackConversionValue", {{"value", std::int64_t{value}}});
}

void LoggingTenjin::transaction(const std::string& productName, const std::string& currencyCode,
                                std::int64_t quantity, const std::string& unitPrice) {
    log_->append(kService, "transaction",
                 {{"productName", productName},
                  {"currencyCode", currencyCode},
                  {"quantity", quantity},
                  {"unitPrice", unitPrice}});
}

// Same fields as the plain transaction, plus the transaction ID and the receipt's byte count in
// place of its bytes.
void LoggingTenjin::transaction(const std::string& productName, const std::string& currencyCode,
                                std::int64_t quantity, const std::string& unitPrice,
                                const std::string& transactionId, const std::vector<std::uint8_t>& receipt) {
    log_->append(kService, "transaction",
                 {{"productName", productName},
                  {"currencyCode", currencyCode},
                  {"quantity", quantity},
                  {"unitPrice", unitPrice},
                  {"transactionId", transactionId},
                  {"receiptLength", lengthOf(receipt.size())}});
}

}  // namespace services
