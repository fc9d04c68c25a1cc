/*
 * Supplies random numbers from a replaceable generator, and falls back to the system random device
 * when none is set. uniformIndex maps 64-bit words to an unbiased position by multiplying and then
 * rejecting biased results.
 */
#include "core/RandomSource.h"

#include <random>

#include "core/FatalError.h"

namespace vistrel {
namespace {

__extension__ using Wide = unsigned __int128;

std::uint64_t systemWord() {
    thread_local std::random_device device;
    static_assert(sizeof(std::random_device::result_type) == 4);
    // Two 32-bit draws make one 64-bit word; the static_assert keeps that width true.
    return (std::uint64_t{device()} << 32) | std::uint64_t{device()};
}

}  // namespace

foundation::Replaceable<RandomSource::Generator>& RandomSource::generatorSlot() {
    static foundation::Replaceable<Generator> generator;
    return generator;
}

std::uint64_t RandomSource::next() {
    auto generator = generatorSlot().current();
    return generator ? generator() : systemWord();
}

std::size_t RandomSource::uniformIndex(std::size_t count) {
    if (count == 0) fatalError("a random position needs a non-empty range");
    const std::uint64_t n = count;
    // The high 64 bits of word × count fall in 0 to count - 1. For count 3, a word near 2^64 gives
    // 2.
    Wide product = Wide{next()} * n;
    auto low = static_cast<std::uint64_t>(product);
    // Only low words below threshold are biased, and threshold is below n, so this cheap check
    // skips the modulo in most calls.
    if (low < n) {
        const std::uint64_t threshold = (0 - n) % n;  // 2^64 mod n: the biased low words
        while (low < threshold) {
            product = Wide{next()} * n;
            low = static_cast<std::uint64_t>(product);
        }
    }
    return static_cast<std::size_t>(product >> 64);
}

}  // namespace vistrel
