/*
 * Holds a length with its unit and converts between units through metres: multiply by the source
 * unit's metres, then divide by the target's.
 */
#pragma once

namespace vistrel {

enum class LengthUnit { millimeters, centimeters, meters, inches, feet };

// A length in a unit, converted through metres the way measurement types do.
struct Length {
    double value = 0;
    LengthUnit unit = LengthUnit::meters;

    static constexpr double metersPer(LengthUnit unit) {
        switch (unit) {
            case LengthUnit::millimeters:
                return 0.001;
            case LengthUnit::centimeters:
                return 0.01;
            case LengthUnit::meters:
                return 1;
            case LengthUnit::inches:
                return 0.0254;
            case LengthUnit::feet:
                return 0.3048;
        }
        // Reached only by a value outside the declared cases, which is then treated as metres.
        return 1;
    }

    constexpr Length converted(LengthUnit target) const {
        if (target == unit) return *this;
        // Example: 12 inches to feet gives 12 × 0.0254 / 0.3048 = 1, up to floating-point
        // rounding.
        return {value * metersPer(unit) / metersPer(target), target};
    }

    friend constexpr Length operator*(Length length, double factor) {
        return {length.value * factor, length.unit};
    }
    friend constexpr bool operator==(const Length&, const Length&) = default;
};

}  // namespace vistrel
