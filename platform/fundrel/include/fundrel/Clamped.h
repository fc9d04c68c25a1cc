#pragma once

#include <algorithm>

namespace fundrel {

// The value limited to the closed range [low, high].
template <class T>
constexpr T clamped(const T& value, const T& low, const T& high) {
    return std::min(std::max(value, low), high);
}

}  // namespace fundrel
