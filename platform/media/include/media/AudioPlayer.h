#pragma once

#include <memory>

#include "media/AudioPlayerDelegate.h"

namespace media {

// Plays one sound. Transport calls may come from any one thread at a time per player; the delegate
// is told on the output's callback queue (the main queue in the application).
class AudioPlayer {
public:
    virtual ~AudioPlayer() = default;

    // Seconds of one play of the sound; 0 when it cannot be decoded. May read the whole file first.
    virtual double duration() const = 0;
    // -1 repeats until stopped; n > 0 plays the sound n more times after the first.
    virtual int numberOfLoops() const = 0;
    virtual void setNumberOfLoops(int loops) = 0;
    // Held weakly.
    virtual void setDelegate(std::weak_ptr<AudioPlayerDelegate> delegate) = 0;

    // 0 to 1; larger values are heard as 1.
    virtual float volume() const = 0;
    virtual void setVolume(float volume) = 0;
    // Moves the volume to `volume` along a straight line over `fadeDuration` seconds of playback.
    virtual void setVolume(float volume, double fadeDuration) = 0;

    virtual bool isPlaying() const = 0;
    // Starts, or resumes after pause(). Returns false when playback could not start; when that is
    // because the sound cannot be decoded, the delegate is also told that playback finished
    // unsuccessfully.
    virtual bool play() = 0;
    virtual void pause() = 0;
    // Ends playback without telling the delegate; a later play() starts from the beginning.
    virtual void stop() = 0;
};

}  // namespace media
