#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace analytics {

// The locale a price is quoted in. The drains read only its currency code, which a locale without a
// currency (a language-only locale, say) does not have.
struct PriceLocale {
    std::string identifier;                   // e.g. "en_US"
    std::optional<std::string> currencyCode;  // ISO 4217, e.g. "USD"

    friend bool operator==(const PriceLocale&, const PriceLocale&) = default;
    std::size_t hash() const;
};

}  // namespace analytics
