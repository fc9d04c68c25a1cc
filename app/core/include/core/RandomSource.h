#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "foundation/Replaceable.h"

namespace vistrel {

// The random source of every draw of the eye tests: the system's random device, never seeded.
// Tests put a scripted generator in generatorSlot() to steer the draws.
class RandomSource {
public:
    using Generator = std::function<std::uint64_t()>;

    // While it holds no generator, the system source draws. Replace it before drawing, from one
    // thread.
    static foundation::Replaceable<Generator>& generatorSlot();

    static std::uint64_t next();

    // A position in 0..<count, every position equally likely (Lemire's multiply-and-reject).
    // `count` must be positive.
    static std::size_t uniformIndex(std::size_t count);

    // An element at a uniformly random position; none for an empty list.
    template <class T>
    static std::optional<T> randomElement(const std::vector<T>& values) {
        if (values.empty()) return std::nullopt;
        return values[uniformIndex(values.size())];
    }

    // Fisher-Yates: every order equally likely.
    template <class T>
    static void shuffle(std::vector<T>& values) {
        for (std::size_t i = values.size(); i > 1; --i) {
            auto j = uniformIndex(i);
            if (j != i - 1) std::swap(values[i - 1], values[j]);
        }
    }
};

}  // namespace vistrel
