#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>

#include "media/AudioOutput.h"
#include "media/AudioPlayer.h"
#include "media/DecodedAudio.h"
#include "media/DecodedAudioCache.h"

namespace media {

class MixerPlayerChannel;

// A player over the decoded PCM of a file, heard through the output's mixer device. Without a
// device it behaves the same to its callers: it reports playing, and finishes once the sound's
// duration (times its plays) has passed on the callback queue's clock.
//
// The file is decoded on first need (play() or duration()), on the thread that needs it, through the
// cache; making the player only looks at the file, so that a player can be made on the main thread
// and its sound decoded on another. No other call waits for the decoding. A sound that cannot be
// decoded plays nothing: each play() returns false, and the delegate is told on the callback queue
// that playback finished unsuccessfully; its duration() is 0.
class MixerAudioPlayer final : public AudioPlayer, public std::enable_shared_from_this<MixerAudioPlayer> {
public:
    // Throws AudioError when `path` is not a regular file of a sound's size (AudioDecoder::checkFile).
    // `cache` outlives the player.
    static std::shared_ptr<MixerAudioPlayer> make(const std::filesystem::path& path,
                                                  std::shared_ptr<AudioOutput> output = AudioOutput::shared(),
                                                  DecodedAudioCache& cache = DecodedAudioCache::shared());
    ~MixerAudioPlayer() override;

    double duration() const override;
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

    MixerAudioPlayer(std::filesystem::path path, std::shared_ptr<AudioOutput> output,
                     DecodedAudioCache& cache);

    // The decoded sound, decoded on the first call; null when the file cannot be decoded.
    std::shared_ptr<const DecodedAudio> sound() const;
    // Seconds of playback so far (the position that volume fades follow). Caller holds mutex_.
    double playbackTime() const;
    void finished(std::uint64_t generation);
    // Tells the delegate that a play() of generation `generation` found no sound to play.
    void finishedUndecodable(std::uint64_t generation);
    void scheduleClockFinish(double duration);

    const std::filesystem::path path_;
    std::shared_ptr<AudioOutput> output_;
    DecodedAudioCache* cache_;
    std::shared_ptr<MixerPlayerChannel> channelClient_;

    // Held only while the sound is looked up or decoded, never together with mutex_: a decode keeps
    // none of the transport or settings calls waiting.
    mutable std::mutex soundMutex_;
    mutable bool soundLoaded_ = false;
    mutable std::shared_ptr<const DecodedAudio> sound_;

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
