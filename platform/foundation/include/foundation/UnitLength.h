#pragma once

#include <string_view>

namespace foundation {

// A unit of length, defined by how many micrometres one unit is. Each factor is a whole number,
// held exactly, so 12 in compares equal to 1 ft.
class UnitLength {
public:
    static constexpr UnitLength millimeters() { return UnitLength("mm", 1'000); }
    static constexpr UnitLength centimeters() { return UnitLength("cm", 10'000); }
    static constexpr UnitLength inches() { return UnitLength("in", 25'400); }
    static constexpr UnitLength feet() { return UnitLength("ft", 304'800); }

    constexpr std::string_view symbol() const { return symbol_; }
    constexpr double micrometersPerUnit() const { return micrometersPerUnit_; }
    friend constexpr bool operator==(const UnitLength& a, const UnitLength& b) {
        return a.micrometersPerUnit_ == b.micrometersPerUnit_ && a.symbol_ == b.symbol_;
    }

private:
    constexpr UnitLength(std::string_view symbol, double micrometersPerUnit)
        : symbol_(symbol), micrometersPerUnit_(micrometersPerUnit) {}

    std::string_view symbol_;
    double micrometersPerUnit_;
};

}  // namespace foundation
