#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace ui {

// The weight, in 256ths, that mixes a layer painted at `alpha` over what lies below it.
inline std::uint32_t mixWeight(double alpha) {
    return std::uint32_t(std::lround(std::clamp(alpha, 0.0, 1.0) * 256));
}

// Mixes two runs of bytes into `out` (which may be `a`): `wb` 256ths of `b` and the rest of `a`.
void mixBytes(const std::uint8_t* a, const std::uint8_t* b, std::uint8_t* out, int count, std::uint32_t wb);

}  // namespace ui
