#pragma once

namespace media {

class AudioPlayer;

// Told when a player reaches the end of its sound (and of its loops), with `successfully` true, or
// when play() finds that its sound cannot be decoded, with `successfully` false. Not called for
// stop().
class AudioPlayerDelegate {
public:
    virtual ~AudioPlayerDelegate() = default;
    virtual void audioPlayerDidFinishPlaying(AudioPlayer& player, bool successfully) = 0;
};

}  // namespace media
