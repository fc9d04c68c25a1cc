/*
 * A small seeded generator of random numbers, with a hash that turns a name into a seed. The same
 * name therefore gives the same sequence of numbers on every run.
 */
#include "assetgen/Random.h"

#include <algorithm>

namespace assetgen {

namespace {

// k must lie between 1 and 63, because a shift by 64 is undefined; the callers here use 7 and 45.
std::uint64_t rotl(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

// Advances the caller's state and returns a scrambled copy, so that repeated calls fill the words
// from one seed.
std::uint64_t splitmix(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

}  // namespace

Random::Random(std::uint64_t seed) {
    // The seed is a local copy taken by value, so each word comes from the next step of that copy.
    for (auto& word : s_) word = splitmix(seed);
}

std::uint64_t Random::next() {
    // The result is read from the current state before the state is mixed on.
    const std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
    const std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 45);
    return result;
}

double Random::uniform() {
    // Keeps the top 53 bits and scales them by 2^-53, so the result lies in [0, 1) and the largest
    // value is (2^53 − 1)/2^53.
    return static_cast<double>(next() >> 11) * 0x1.0p-53;
}

double Random::normalish() {
    double sum = 0;
    // The sum of the twelve uniforms has a mean of 6, which the subtraction below brings to 0.
    for (int i = 0; i < 12; ++i) sum += uniform();
    // Twelve uniforms sum to variance 1; the rare tails are cut so noise never runs away.
    return std::clamp(sum - 6, -3.0, 3.0);
}

std::uint64_t Random::seedFor(std::string_view name) {
    std::uint64_t hash = 0xCBF29CE484222325ull;
    for (const char c : name) {
        // Each byte is read as unsigned, so the same text hashes the same whether char is signed
        // or not.
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001B3ull;
    }
    return hash;
}

}  // namespace assetgen
