#include "rendering/PixelMix.h"

namespace ui {

namespace {

using MixFunction = void (*)(const std::uint8_t*, const std::uint8_t*, std::uint8_t*, int, std::uint32_t);

// A plain loop over bytes, which the compiler turns into vector instructions.
[[gnu::always_inline]] inline void mixLoop(const std::uint8_t* a, const std::uint8_t* b, std::uint8_t* out,
                                           int count, std::uint32_t wb) {
    std::uint32_t wa = 256 - wb;
    for (int i = 0; i < count; ++i) out[i] = std::uint8_t((a[i] * wa + b[i] * wb + 128) >> 8);
}

void mixPlain(const std::uint8_t* a, const std::uint8_t* b, std::uint8_t* out, int count, std::uint32_t wb) {
    mixLoop(a, b, out, count, wb);
}

#if defined(__x86_64__) && defined(__GNUC__)
// The same loop twice as wide. Chosen by hand at the first call rather than by an ifunc resolver,
// which the dynamic loader runs before a sanitizer's runtime is set up (ThreadSanitizer crashes
// in it).
[[gnu::target("avx2")]] void mixAvx2(const std::uint8_t* a, const std::uint8_t* b, std::uint8_t* out,
                                     int count, std::uint32_t wb) {
    mixLoop(a, b, out, count, wb);
}
#endif

MixFunction chooseMix() {
#if defined(__x86_64__) && defined(__GNUC__)
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx2")) return mixAvx2;
#endif
    return mixPlain;
}

}  // namespace

// The mix of a whole frame is the widest loop a frame of a fading popup runs.
void mixBytes(const std::uint8_t* a, const std::uint8_t* b, std::uint8_t* out, int count, std::uint32_t wb) {
    static const MixFunction mix = chooseMix();
    mix(a, b, out, count, wb);
}

}  // namespace ui
