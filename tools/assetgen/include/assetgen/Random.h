#pragma once

#include <cstdint>
#include <string_view>

namespace assetgen {

// A seeded generator whose every draw is defined here (xoshiro256**, seeded by splitmix64), so a
// picture comes out bit for bit the same on every machine and library. The standard
// distributions are implementation-defined and would not guarantee that.
class Random {
public:
    explicit Random(std::uint64_t seed);

    std::uint64_t next();
    // Uniform in [0, 1).
    double uniform();
    double uniform(double low, double high) { return low + (high - low) * uniform(); }
    // Roughly normal (sum of uniforms), mean 0, standard deviation about 1, within ±3.
    double normalish();

    // A stable seed derived from a name (FNV-1a), so each picture has its own fixed stream.
    static std::uint64_t seedFor(std::string_view name);

private:
    std::uint64_t s_[4];
};

}  // namespace assetgen
