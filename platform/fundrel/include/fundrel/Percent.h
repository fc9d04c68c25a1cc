#pragma once

#include <compare>

namespace fundrel {

// A progress fraction from 0 to 1.
struct Percent {
    double value = 0;

    static constexpr Percent zero() { return Percent{0}; }
    friend constexpr auto operator<=>(const Percent&, const Percent&) = default;
};

}  // namespace fundrel
