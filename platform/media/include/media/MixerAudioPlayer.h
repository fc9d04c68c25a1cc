#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>

#include "media/AudioOutput.h"
#include "media/AudioPlayer.h"
#include "media/DecodedAudio.h"

namespace media {

class MixerPlayerChannel;

// A player over the decoded PCM of a file, heard through the output's mixer device. Without a
// device it behaves the same to its callers: it reports playing, and finishes once the sound's
// duration (times its plays) has passed on the callback queue's clock.
class MixerAudioPlayer final : public AudioPlayer, public std::enable_shared_from_this<MixerAudioPlayer> {
public:
    // Decodes the file once per process (DecodedAudioCache). Throws AudioError when it cannot.
    static std::shared_ptr<MixerAudioPlayer> make(
        const std::filesystem::path& path, std::shared_ptr<AudioOutput> output = AudioOutput::shared());
    ~MixerAudioPlayer() override;

    double duration() const override { return audio_->duration(); }
    int numberOfLoops() const override;
    void setNumberOfLoops(int loops) override;
    void setDelegate(std::weak_ptr<AudioPlayerDelegate> delegate) override;

    float volume() const override;
    void setVolume(float volume) override;
    void setVolume(float volume, double fadeDuration) override;

    bool isPlaying() const override;
    bool play() override;
    void pause() override;
    void stop() override;

private:
    friend class MixerPlayerChannel;

    MixerAudioPlayer(std::shared_ptr<const DecodedAudio> audio, std::shared_ptr<AudioOutput> output);

    // Seconds of playback so far (the position that volume fades follow). Caller holds mutex_.
    double playbackTime() const;
    void finished(std::uint64_t generation);
    void scheduleClockFinish();

    std::shared_ptr<const DecodedAudio> audio_;
    std::shared_ptr<AudioOutput> output_;
    std::shared_ptr<MixerPlayerChannel> channelClient_;

    mutable std::mutex mutex_;
    std::weak_ptr<AudioPlayerDelegate> delegate_;
    int loops_ = 0;
    bool playing_ = false;
    int channel_ = -1;              // with a device: the channel while playing or paused
    std::uint64_t generation_ = 0;  // each start, stop (and without a device, pause) moves it on
    double elapsedBefore_ = 0;      // without a device: playback time before the current run
    double runStartedAt_ = 0;       // without a device: the clock when the current run started
};

}  // namespace media
