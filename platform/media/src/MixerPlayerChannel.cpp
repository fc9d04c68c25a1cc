/*
 * Links a player to the mixer device. On the audio thread it counts mixed frames and scales
 * samples by the volume ramp, and it passes channel ends to the player through the callback
 * scheduler. The frame count is the player's playback clock; mutex_ guards it and the ramp against
 * the player's thread.
 */
#include "MixerPlayerChannel.h"

#include <algorithm>
#include <cmath>

#include "media/DecodedAudio.h"
#include "media/MixerAudioPlayer.h"

namespace media {

void MixerPlayerChannel::mix(std::int16_t* samples, std::size_t frames) {
    std::lock_guard lock(mutex_);
    constexpr double rate = DecodedAudio::kSampleRate;
    double start = static_cast<double>(framesMixed_) / rate;
    framesMixed_ += frames;
    // A gain of 1 leaves samples unchanged. When the ramp is at least 1 at both ends of the block,
    // the loop is skipped after the count has moved on.
    if (ramp_.value(start) >= 1 && ramp_.value(static_cast<double>(framesMixed_) / rate) >= 1) return;

    for (std::size_t frame = 0; frame < frames; ++frame) {
        // The gain is taken per frame, so a fade is smooth within one buffer; values outside 0 to
        // 1 are clamped.
        float gain = std::clamp(ramp_.value(start + static_cast<double>(frame) / rate), 0.0f, 1.0f);
        for (int channel = 0; channel < DecodedAudio::kChannels; ++channel) {
            std::int16_t& sample =
                samples[frame * DecodedAudio::kChannels + static_cast<std::size_t>(channel)];
            sample = static_cast<std::int16_t>(std::lround(static_cast<float>(sample) * gain));
        }
    }
}

void MixerPlayerChannel::channelFinished(std::uint64_t generation) {
    // Only posts to the scheduler, so nothing here calls the device or waits on the player.
    callbacks_->schedule([player = player_, generation] {
        if (auto strong = player.lock()) strong->finished(generation);
    });
}

double MixerPlayerChannel::mixedSeconds() const {
    std::lock_guard lock(mutex_);
    return static_cast<double>(framesMixed_) / DecodedAudio::kSampleRate;
}

void MixerPlayerChannel::rewind() {
    std::lock_guard lock(mutex_);
    // A fade under way counts as done: the next run starts at its target.
    ramp_ = VolumeRamp::constant(ramp_.to);
    framesMixed_ = 0;
}

VolumeRamp MixerPlayerChannel::ramp() const {
    std::lock_guard lock(mutex_);
    return ramp_;
}

void MixerPlayerChannel::setRamp(VolumeRamp ramp) {
    std::lock_guard lock(mutex_);
    ramp_ = ramp;
}

}  // namespace media
