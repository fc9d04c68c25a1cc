#pragma once

#include <cstdint>
#include <memory>
#include <mutex>

#include "ChannelClient.h"
#include "media/VolumeRamp.h"
#include "reactive/Scheduler.h"

namespace media {

class MixerAudioPlayer;

// A player's side of its mixer channel: the volume ramp applied sample by sample on the audio
// thread, the count of frames mixed so far, and the hop of "finished" to the callback queue.
class MixerPlayerChannel final : public ChannelClient {
public:
    MixerPlayerChannel(std::weak_ptr<MixerAudioPlayer> player, std::shared_ptr<reactive::Scheduler> callbacks)
        : player_(std::move(player)), callbacks_(std::move(callbacks)) {}

    void mix(std::int16_t* samples, std::size_t frames) override;
    void channelFinished(std::uint64_t generation) override;

    double mixedSeconds() const;
    // Back to the start of the sound, for the next run.
    void rewind();
    VolumeRamp ramp() const;
    void setRamp(VolumeRamp ramp);

private:
    std::weak_ptr<MixerAudioPlayer> player_;
    std::shared_ptr<reactive::Scheduler> callbacks_;

    mutable std::mutex mutex_;
    VolumeRamp ramp_;
    std::uint64_t framesMixed_ = 0;
};

}  // namespace media
