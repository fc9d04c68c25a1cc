/*
 * Collects the Tenjin SDK operations the drains use as static calls, each passing its arguments on
 * unchanged; the deleted constructor means the class is never instantiated. The two transaction
 * overloads serve the two tracking modes: one carries a transaction identifier and receipt bytes,
 * the other neither.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "analytics/Decimal.h"

namespace analytics {

// Class-level pass-through to the Tenjin SDK: each operation forwards its arguments unchanged.
class TenjinWrapper {
public:
    TenjinWrapper() = delete;

    static void sendEventWithName(const std::string& name);
    static void updatePostbackConversionValue(std::int32_t value);
    static void transaction(const std::string& productName, const std::string& currencyCode,
                            std::int64_t quantity, const Decimal& unitPrice, const std::string& transactionId,
                            const std::vector<std::uint8_t>& receipt);
    static void transaction(const std::string& productName, const std::string& currencyCode,
                            std::int64_t quantity, const Decimal& unitPrice);
    static void setup(const std::string& apiKey);
    static void optIn();
    static void optOut();
    static void connect();
};

}  // namespace analytics
