#include "drawing/PixelMix.h"

namespace ui {

// A plain loop over bytes, which the compiler turns into vector instructions: built twice, for
// any x86-64 and for one with AVX2 (twice as wide), the program taking the one its processor runs.
// The mix of a whole frame is the widest loop a frame of a fading popup runs.
#if defined(__x86_64__) && defined(__GNUC__)
__attribute__((target_clones("avx2", "default")))
#endif
void mixBytes(const std::uint8_t* a, const std::uint8_t* b, std::uint8_t* out, int count, std::uint32_t wb) {
    std::uint32_t wa = 256 - wb;
    for (int i = 0; i < count; ++i) out[i] = std::uint8_t((a[i] * wa + b[i] * wb + 128) >> 8);
}

}  // namespace ui
