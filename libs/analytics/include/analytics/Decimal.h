#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace analytics {

// An exact decimal number: mantissa x 10^exponent, with up to 18 significant digits and an exponent
// in [-128, 127]. Kept in a canonical form (no trailing zeros in the mantissa), so 4.99 and 4.990
// are one value and compare and hash alike. Prices never pass through binary floating point until a
// service asks for a double.
class Decimal {
public:
    static constexpr int kMinExponent = -128;
    static constexpr int kMaxExponent = 127;

    constexpr Decimal() = default;
    // The value mantissa x 10^exponent; no value when the exponent is out of range.
    static std::optional<Decimal> make(std::int64_t mantissa, int exponent);
    // Plain decimal text: an optional sign, digits, optionally a point and more digits ("-12.50").
    // No value for anything else or for a number that does not fit.
    static std::optional<Decimal> parse(std::string_view text);

    std::int64_t mantissa() const { return mantissa_; }
    int exponent() const { return exponent_; }

    // The nearest double, independent of the process locale.
    double toDouble() const;
    // Plain notation without exponent or trailing zeros: "4.99", "-0.05", "1200".
    std::string toString() const;
    std::size_t hash() const;

    friend bool operator==(const Decimal&, const Decimal&) = default;

private:
    constexpr Decimal(std::int64_t mantissa, int exponent) : mantissa_(mantissa), exponent_(exponent) {}

    std::int64_t mantissa_ = 0;
    int exponent_ = 0;
};

}  // namespace analytics
