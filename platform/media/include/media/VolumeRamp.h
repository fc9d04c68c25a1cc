#pragma once

namespace media {

// A volume that moves in a straight line from `from` to `to` between `start` and
// `start + duration` (in seconds of playback), and stays at `to` afterwards.
struct VolumeRamp {
    float from = 1;
    float to = 1;
    double start = 0;
    double duration = 0;

    static VolumeRamp constant(float volume) { return {volume, volume, 0, 0}; }

    float value(double time) const {
        if (duration <= 0 || time >= start + duration) return to;
        if (time <= start) return from;
        double progress = (time - start) / duration;
        return static_cast<float>(from + (to - from) * progress);
    }
};

}  // namespace media
