#include "core/RandomSource.h"

#include <random>
#include <utility>

#include "core/FatalError.h"
#include "foundation/Replaceable.h"

namespace vistrel {
namespace {

__extension__ using Wide = unsigned __int128;

std::uint64_t systemWord() {
    thread_local std::random_device device;
    static_assert(sizeof(std::random_device::result_type) == 4);
    return (std::uint64_t{device()} << 32) | std::uint64_t{device()};
}

foundation::Replaceable<RandomSource::Generator>& installedGenerator() {
    static foundation::Replaceable<RandomSource::Generator> generator;
    return generator;
}

}  // namespace

RandomSource::Generator RandomSource::replace(Generator generator) {
    return installedGenerator().replace(std::move(generator));
}

std::uint64_t RandomSource::next() {
    auto generator = installedGenerator().current();
    return generator ? generator() : systemWord();
}

std::size_t RandomSource::uniformIndex(std::size_t count) {
    if (count == 0) fatalError("a random position needs a non-empty range");
    const std::uint64_t n = count;
    Wide product = Wide{next()} * n;
    auto low = static_cast<std::uint64_t>(product);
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
