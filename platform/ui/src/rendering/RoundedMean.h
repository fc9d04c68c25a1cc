#pragma once

#include <cstdint>

namespace ui {

// The rounded mean of `window` bytes whose sum is `sum`, by multiplying with a reciprocal
// instead of dividing: exact while sum x window stays below 2^32, which a window of bytes keeps,
// so that an area of one colour keeps its colour through a box blur.
class RoundedMean {
public:
    explicit RoundedMean(int window)
        : half_(std::uint32_t(window / 2)),
          reciprocal_((std::uint64_t(1) << 32) / std::uint32_t(window) + 1) {}
    std::uint32_t operator()(std::uint32_t sum) const {
        return std::uint32_t((std::uint64_t(sum + half_) * reciprocal_) >> 32);
    }

private:
    std::uint32_t half_;
    std::uint64_t reciprocal_;
};

}  // namespace ui
