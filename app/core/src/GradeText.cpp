/*
 * Formats grades as text: a truncated whole percent, and a fixed one-decimal number made with
 * to_chars.
 */
#include "GradeText.h"

#include <array>
#include <charconv>
#include <cmath>

namespace vistrel {

std::string percentText(double fraction) {
    double percent = fraction * 100;
    // A non-finite product, from a NaN or infinite fraction, gives 0%. A finite one truncates:
    // 0.999 gives 99%.
    long whole = std::isfinite(percent) ? static_cast<long>(std::trunc(percent)) : 0;
    return std::to_string(whole) + "%";
}

std::string oneDecimalText(double value) {
    std::array<char, 64> buffer{};
    auto [end, error] =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, 1);
    // to_chars fails when the 64-char buffer is too small, as for very large values; the text then
    // falls back to 0.0.
    if (error != std::errc{}) return "0.0";
    return std::string(buffer.data(), end);
}

}  // namespace vistrel
