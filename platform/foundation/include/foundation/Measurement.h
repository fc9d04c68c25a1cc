/*
 * Scaling and dividing keep the unit, while conversion and comparison across units go through
 * micrometres. Equality and ordering compare values directly when the units match, and otherwise
 * compare their micrometre amounts, so 12 in equals 1 ft (both 304,800 µm).
 */
#pragma once

#include <compare>

#include "foundation/UnitLength.h"

namespace foundation {

// A quantity in a unit, e.g. Measurement<UnitLength>{30, UnitLength::centimeters()}. Measurements
// in different units compare by the quantity they stand for.
template <class Unit>
struct Measurement {
    double value = 0;
    Unit unit;

    constexpr Measurement(double v, Unit u) : value(v), unit(u) {}

    constexpr Measurement converted(const Unit& to) const {
        if (to == unit) return *this;
        // Goes through micrometres, e.g. 30 cm to inches is 30 × 10,000 / 25,400 ≈ 11.81 in.
        return Measurement(value * unit.micrometersPerUnit() / to.micrometersPerUnit(), to);
    }

    friend constexpr Measurement operator*(const Measurement& m, double factor) {
        return Measurement(m.value * factor, m.unit);
    }
    friend constexpr Measurement operator*(double factor, const Measurement& m) { return m * factor; }
    friend constexpr Measurement operator/(const Measurement& m, double divisor) {
        return Measurement(m.value / divisor, m.unit);
    }

    friend constexpr bool operator==(const Measurement& a, const Measurement& b) {
        return a.unit == b.unit ? a.value == b.value : a.base() == b.base();
    }
    // Partial, because a NaN value compares unordered with everything, itself included.
    friend constexpr std::partial_ordering operator<=>(const Measurement& a, const Measurement& b) {
        return a.unit == b.unit ? a.value <=> b.value : a.base() <=> b.base();
    }

private:
    constexpr double base() const { return value * unit.micrometersPerUnit(); }
};

}  // namespace foundation
