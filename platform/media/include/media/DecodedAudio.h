#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace media {

// A whole sound as interleaved signed 16-bit PCM in the output format.
struct DecodedAudio {
    static constexpr int kSampleRate = 44100;
    static constexpr int kChannels = 2;

    std::vector<std::int16_t> samples;  // frames × channels, interleaved

    std::size_t frames() const { return samples.size() / kChannels; }
    double duration() const { return static_cast<double>(frames()) / kSampleRate; }
};

}  // namespace media
