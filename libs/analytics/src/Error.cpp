/*
 * Hashes an error from its domain, its code and each user-info pair, putting the pair count ahead
 * of the pairs.
 */
#include "analytics/Error.h"

#include "analytics/Hasher.h"

namespace analytics {

std::size_t Error::hash() const {
    Hasher hasher;
    hasher.combine(domain);
    hasher.combine(code);
    hasher.combine(userInfo.size());
    for (const auto& [key, value] : userInfo) {
        hasher.combine(key);
        hasher.combine(value);
    }
    return hasher.finalize();
}

}  // namespace analytics
