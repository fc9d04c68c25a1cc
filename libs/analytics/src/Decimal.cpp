#include "analytics/Decimal.h"

#include <charconv>
#include <limits>

#include "analytics/Hasher.h"

namespace analytics {
namespace {

constexpr int kMaxDigits = 18;  // every 18-digit mantissa fits an int64 and round-trips through text

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

std::optional<Decimal> Decimal::make(std::int64_t mantissa, int exponent) {
    // Every zero becomes the default value whatever its exponent, so make(0, 50) equals Decimal().
    if (mantissa == 0) return Decimal();
    // Canonical form: strip trailing zeros while the exponent can take them.
    while (mantissa % 10 == 0 && exponent < kMaxExponent) {
        // For example, make(4990, -3) becomes 499 with exponent -2. The mantissa can never become
        // zero here, because zero returned earlier.
        mantissa /= 10;
        ++exponent;
    }
    // The range is checked only after stripping, so make(100, -130) is accepted as 1 with exponent
    // -128.
    if (exponent < kMinExponent || exponent > kMaxExponent) return std::nullopt;
    // Magnitudes stay below 10^18, so negating a mantissa made here can never overflow an int64.
    if (mantissa <= -1'000'000'000'000'000'000 || mantissa >= 1'000'000'000'000'000'000) return std::nullopt;
    return Decimal(mantissa, exponent);
}

// Accepts an optional sign, digits, and at most one point with digits on either side or both.
// Exponents, separators, spaces and a second point all fail the digit scan.
std::optional<Decimal> Decimal::parse(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    std::string_view whole = text;
    std::string_view fraction;
    if (auto point = text.find('.'); point != std::string_view::npos) {
        whole = text.substr(0, point);
        fraction = text.substr(point + 1);
    }
    // A text of just "-", "." or nothing at all leaves both parts empty and is rejected.
    if (whole.empty() && fraction.empty()) return std::nullopt;
    for (char c : whole)
        if (!isDigit(c)) return std::nullopt;
    for (char c : fraction)
        if (!isDigit(c)) return std::nullopt;

    // Significant digits only: leading zeros carry nothing, trailing zeros move into the exponent.
    std::string digits;
    digits.reserve(whole.size() + fraction.size());
    digits.append(whole).append(fraction);
    // Kept as a long, so a fraction hundreds of digits long cannot overflow the count before the
    // range check below.
    long exponent = -static_cast<long>(fraction.size());
    std::size_t first = digits.find_first_not_of('0');
    // The sign is dropped for any zero, so "-0.000" gives the same zero as "0".
    if (first == std::string::npos) return Decimal();
    digits.erase(0, first);
    // Safe to read back(), because the digit string holds at least one nonzero digit. "1200.00"
    // gives the digits 120000 with exponent -2, and this loop leaves 12 with exponent 2.
    while (digits.back() == '0') {
        digits.pop_back();
        ++exponent;
    }
    // The limit counts only significant digits, so "1000000000000000000000000" passes while
    // "1234567890123456789" does not.
    if (digits.size() > static_cast<std::size_t>(kMaxDigits)) return std::nullopt;
    if (exponent < kMinExponent || exponent > kMaxExponent) return std::nullopt;

    std::int64_t mantissa = 0;
    for (char c : digits) mantissa = mantissa * 10 + (c - '0');
    // The digits are already stripped and checked, so make only has to rebuild this same value.
    return make(negative ? -mantissa : mantissa, static_cast<int>(exponent));
}

std::string Decimal::toString() const {
    if (mantissa_ == 0) return "0";
    // The digits are written without the sign, and the sign is added separately so it can go in
    // front of a "0." prefix.
    std::string digits = std::to_string(mantissa_ < 0 ? -mantissa_ : mantissa_);
    std::string text = mantissa_ < 0 ? "-" : "";
    if (exponent_ >= 0) {
        text += digits;
        text.append(static_cast<std::size_t>(exponent_), '0');
        return text;
    }
    auto places = static_cast<std::size_t>(-exponent_);
    // For mantissa -5 with exponent -2, the single digit does not fill the 2 places, so the result
    // is "-0.05".
    if (digits.size() <= places) {
        text += "0.";
        text.append(places - digits.size(), '0');
        text += digits;
    } else {
        // For 499 with exponent -2, this writes "4", then ".", then "99".
        text += digits.substr(0, digits.size() - places);
        text += '.';
        text += digits.substr(digits.size() - places);
    }
    return text;
}

double Decimal::toDouble() const {
    // The text round trip gives the correctly rounded double without touching the locale.
    std::string text = toString();
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

std::size_t Decimal::hash() const {
    Hasher hasher;
    hasher.combine(mantissa_);
    hasher.combine(exponent_);
    return hasher.finalize();
}

}  // namespace analytics
