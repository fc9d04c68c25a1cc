#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <type_traits>

namespace analytics {

// Feeds values one after the other into one hash, so the order of the fields counts.
class Hasher {
public:
    template <class Integer>
    requires std::is_integral_v<Integer>
    void combine(Integer value) { mix(static_cast<std::uint64_t>(value)); }
    void combine(std::string_view text) {
        // The length first, so ("ab", "c") and ("a", "bc") differ.
        mix(text.size());
        mix(std::hash<std::string_view>{}(text));
    }
    std::size_t finalize() const {
        std::uint64_t z = state_ + 0x9e3779b97f4a7c15ULL;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return static_cast<std::size_t>(z ^ (z >> 31));
    }

private:
    void mix(std::uint64_t value) { state_ = (state_ ^ value) * 0x100000001b3ULL + 0x9e3779b97f4a7c15ULL; }

    std::uint64_t state_ = 0xcbf29ce484222325ULL;
};

}  // namespace analytics
