#pragma once

#include <cstddef>
#include <cstdint>

namespace media {

// What the mixer device needs of a player while one of its channels plays for it.
class ChannelClient {
public:
    virtual ~ChannelClient() = default;
    // Runs on the audio thread with the device locked: shapes the next `frames` stereo frames.
    virtual void mix(std::int16_t* samples, std::size_t frames) = 0;
    // The channel started for `generation` ended (its sound ran out, or it was halted). Called on
    // the audio thread or the halting thread; must not call into the device or wait on a player.
    virtual void channelFinished(std::uint64_t generation) = 0;
};

}  // namespace media
