#pragma once

#include <cstdint>
#include <deque>
#include <memory>

#include "core/RandomSource.h"
#include "foundation/ScopedReplacement.h"

// Replaces the random source while it lives: first the scripted words, then a fixed sequence, so
// a test that steers a few draws stays repeatable after them.
class ScriptedRandom {
public:
    explicit ScriptedRandom(std::deque<std::uint64_t> words = {})
        : words_(std::make_shared<std::deque<std::uint64_t>>(std::move(words))),
          installed_(vistrel::RandomSource::generatorSlot(), scripted(words_)) {}

    void push(std::uint64_t word) { words_->push_back(word); }
    std::size_t unused() const { return words_->size(); }

    // A word that draws position `index` of `count` at the first try: the middle of its slice.
    static std::uint64_t wordFor(std::uint64_t index, std::uint64_t count) {
        __extension__ using Wide = unsigned __int128;
        Wide slice = (Wide{1} << 64) / count;
        return static_cast<std::uint64_t>(slice * index + slice / 2);
    }

private:
    static vistrel::RandomSource::Generator scripted(std::shared_ptr<std::deque<std::uint64_t>> words) {
        auto state = std::make_shared<std::uint64_t>(0x9E3779B97F4A7C15ull);
        return [words, state] {
            if (!words->empty()) {
                auto word = words->front();
                words->pop_front();
                return word;
            }
            // splitmix64
            std::uint64_t z = (*state += 0x9E3779B97F4A7C15ull);
            z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
            z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
            return z ^ (z >> 31);
        };
    }

    std::shared_ptr<std::deque<std::uint64_t>> words_;
    foundation::ScopedReplacement<vistrel::RandomSource::Generator> installed_;
};
