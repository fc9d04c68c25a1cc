#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace ui {

// The weight, in 256ths, that mixes a layer painted at `alpha` over what lies below it.
inline std::uint32_t mixWeight(double alpha) {
    return std::uint32_t(std::lround(std::clamp(alpha, 0.0, 1.0) * 256));
}

// Mixes two runs of bytes into `out`: `wb` 256ths of `b` and the rest of `a`. Written as a plain
// loop over bytes so that the compiler turns it into vector instructions.
inline void mixBytes(const std::uint8_t* a, const std::uint8_t* b, std::uint8_t* out, int count,
                     std::uint32_t wb) {
    std::uint32_t wa = 256 - wb;
    for (int i = 0; i < count; ++i) out[i] = std::uint8_t((a[i] * wa + b[i] * wb + 128) >> 8);
}

}  // namespace ui
