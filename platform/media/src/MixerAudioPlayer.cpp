/*
 * Plays one decoded file through the shared mixer device. With no device, it imitates playback
 * with a clock on the callback scheduler, so timing and finish callbacks still happen. The sound
 * is loaded through the cache when it is first needed. A generation counter tags each pending
 * finish and is bumped by stop, by a device-less pause, and by each play that does not resume a
 * kept channel; finished and finishedUndecodable ignore tags that no longer match. The
 * MixerPlayerChannel holds the volume ramp and the count of mixed frames, which is the playback
 * clock when there is a device.
 */
#include "media/MixerAudioPlayer.h"

#include <algorithm>

#include "MixerDevice.h"
#include "MixerPlayerChannel.h"
#include "media/AudioDecoder.h"
#include "media/AudioError.h"

namespace media {

std::shared_ptr<MixerAudioPlayer> MixerAudioPlayer::make(const std::filesystem::path& path,
                                                         std::shared_ptr<AudioOutput> output,
                                                         DecodedAudioCache& cache) {
    AudioDecoder::checkFile(path);
    std::shared_ptr<MixerAudioPlayer> player(new MixerAudioPlayer(path, std::move(output), cache));
    // Made after the shared_ptr exists, because the channel client keeps a weak reference to the
    // player.
    player->channelClient_ = std::make_shared<MixerPlayerChannel>(player, player->output_->callbacks());
    return player;
}

MixerAudioPlayer::MixerAudioPlayer(std::filesystem::path path, std::shared_ptr<AudioOutput> output,
                                   DecodedAudioCache& cache)
    : path_(std::move(path)), output_(std::move(output)), cache_(&cache) {}

MixerAudioPlayer::~MixerAudioPlayer() {
    // A released player falls silent.
    if (channel_ >= 0) output_->device()->halt(channel_, channelClient_.get());
}

// soundMutex_, not mutex_, is held across a possibly long decode, so the accessors that take
// mutex_ are not held up by it.
std::shared_ptr<const DecodedAudio> MixerAudioPlayer::sound() const {
    std::lock_guard lock(soundMutex_);
    if (!soundLoaded_) {
        try {
            sound_ = cache_->load(path_);
        } catch (const AudioError&) {
            // Remembered for this player: it plays nothing rather than start the decoder at each play.
            sound_ = nullptr;
        }
        soundLoaded_ = true;
    }
    return sound_;
}

double MixerAudioPlayer::duration() const {
    auto audio = sound();
    return audio ? audio->duration() : 0;
}

int MixerAudioPlayer::numberOfLoops() const {
    std::lock_guard lock(mutex_);
    return loops_;
}

void MixerAudioPlayer::setNumberOfLoops(int loops) {
    std::lock_guard lock(mutex_);
    // Any value below -1 becomes -1, which the device-less clock treats as never finishing.
    loops_ = std::max(loops, -1);
}

void MixerAudioPlayer::setDelegate(std::weak_ptr<AudioPlayerDelegate> delegate) {
    std::lock_guard lock(mutex_);
    delegate_ = std::move(delegate);
}

float MixerAudioPlayer::volume() const {
    std::lock_guard lock(mutex_);
    return channelClient_->ramp().value(playbackTime());
}

void MixerAudioPlayer::setVolume(float volume) {
    channelClient_->setRamp(VolumeRamp::constant(volume));
}

// The fade starts from the volume heard now, so a fade begun during another one does not jump. For
// example, at t=1 a ramp from 1 to 0 over 2 s gives 0.5; a call here to 1 over 4 s then runs from
// 0.5 to 1 between t=1 and t=5.
void MixerAudioPlayer::setVolume(float volume, double fadeDuration) {
    std::lock_guard lock(mutex_);
    double now = playbackTime();
    float current = channelClient_->ramp().value(now);
    channelClient_->setRamp(VolumeRamp{current, volume, now, std::max(fadeDuration, 0.0)});
}

bool MixerAudioPlayer::isPlaying() const {
    std::lock_guard lock(mutex_);
    return playing_;
}

bool MixerAudioPlayer::play() {
    auto audio = sound();  // before mutex_: the first play may wait for the decoder
    std::lock_guard lock(mutex_);
    if (playing_) return true;
    if (!audio) {
        // With no sound, the failure is reported later on the scheduler, never from inside play.
        // It gets a fresh generation, so a later stop or play cancels it.
        output_->callbacks()->schedule([weak = weak_from_this(), generation = ++generation_] {
            if (auto player = weak.lock()) player->finishedUndecodable(generation);
        });
        return false;
    }
    if (MixerDevice* device = output_->device()) {
        // A kept channel means the player was paused; resuming continues the same run and
        // generation.
        if (channel_ >= 0) {
            device->resume(channel_, channelClient_.get());
        } else {
            // loops_ goes straight to the mixer: 0 plays once, n plays n+1 times, and -1 repeats
            // without end.
            channel_ = device->start(channelClient_, ++generation_, audio, loops_);
            if (channel_ < 0) return false;
        }
    } else {
        // Without a device the run is timed: runStartedAt_ marks its start and the finish is
        // scheduled for the time left.
        ++generation_;
        runStartedAt_ = output_->callbacks()->now();
        scheduleClockFinish(audio->duration());
    }
    playing_ = true;
    return true;
}

void MixerAudioPlayer::pause() {
    std::lock_guard lock(mutex_);
    if (!playing_) return;
    if (MixerDevice* device = output_->device()) {
        device->pause(channel_, channelClient_.get());
    } else {
        // Adds this run's time, so the next play schedules only what is left.
        elapsedBefore_ += output_->callbacks()->now() - runStartedAt_;
        ++generation_;  // the pending finish no longer applies
    }
    playing_ = false;
}

void MixerAudioPlayer::stop() {
    std::lock_guard lock(mutex_);
    ++generation_;  // the halt below reports an end that nobody is told about
    if (channel_ >= 0) output_->device()->halt(channel_, channelClient_.get());
    channel_ = -1;
    playing_ = false;
    elapsedBefore_ = 0;
    channelClient_->rewind();
}

// With a device, the time is what the channel has mixed. Without one, it is the stored time plus
// the current run.
double MixerAudioPlayer::playbackTime() const {
    if (output_->device()) return channelClient_->mixedSeconds();
    return elapsedBefore_ + (playing_ ? output_->callbacks()->now() - runStartedAt_ : 0);
}

void MixerAudioPlayer::scheduleClockFinish(double duration) {
    if (loops_ < 0) return;
    // For example, a 3 s sound with loops_ 1 that was paused after 2 s leaves 3 × 2 − 2 = 4 s.
    double remaining = duration * (loops_ + 1) - elapsedBefore_;
    output_->callbacks()->scheduleAfter(std::max(remaining, 0.0),
                                        [weak = weak_from_this(), generation = generation_] {
                                            if (auto player = weak.lock()) player->finished(generation);
                                        });
}

void MixerAudioPlayer::finished(std::uint64_t generation) {
    std::shared_ptr<AudioPlayerDelegate> delegate;
    {
        std::lock_guard lock(mutex_);
        // A tag from before a stop, a device-less pause or a new run is stale and ignored, and so
        // is a finish that arrives while paused.
        if (generation != generation_ || !playing_) return;
        playing_ = false;
        channel_ = -1;
        elapsedBefore_ = 0;
        channelClient_->rewind();
        delegate = delegate_.lock();
    }
    // The delegate is called after the lock is released, so it may call back into the player.
    if (delegate) delegate->audioPlayerDidFinishPlaying(*this, true);
}

void MixerAudioPlayer::finishedUndecodable(std::uint64_t generation) {
    std::shared_ptr<AudioPlayerDelegate> delegate;
    {
        std::lock_guard lock(mutex_);
        // A stop() or another play() since then has the last word.
        if (generation != generation_) return;
        delegate = delegate_.lock();
    }
    if (delegate) delegate->audioPlayerDidFinishPlaying(*this, false);
}

}  // namespace media
