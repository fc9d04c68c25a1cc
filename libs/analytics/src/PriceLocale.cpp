/*
 * Hashes a locale from its identifier and its currency code, if it has one.
 */
#include "analytics/PriceLocale.h"

#include "analytics/Hasher.h"

namespace analytics {

std::size_t PriceLocale::hash() const {
    Hasher hasher;
    hasher.combine(identifier);
    // A presence mark, so a locale with no currency hashes apart from one whose currency code is
    // empty.
    hasher.combine(currencyCode.has_value() ? 1 : 0);
    if (currencyCode) hasher.combine(*currencyCode);
    return hasher.finalize();
}

}  // namespace analytics
