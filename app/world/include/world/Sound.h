#pragma once

#include <cstddef>
#include <string>

#include "world/SoundType.h"

namespace vistrel {

// One sound file and how it plays.
struct Sound {
    std::string path;  // the file's path
    SoundType type = SoundType::fx;
    float volume = 1;  // 0 to 1
    bool loops = false;

    // Equal when all four fields are; volumes compare as numbers (+0 equals -0).
    friend bool operator==(const Sound&, const Sound&) = default;
    std::size_t hash() const;

    // The application's three effects, from the bundle; each built once, on first use.
    static const Sound& click();
    static const Sound& whipWhooshLow();
    static const Sound& whipWhooshHigh();
};

}  // namespace vistrel

template <>
struct std::hash<vistrel::Sound> {
    std::size_t operator()(const vistrel::Sound& sound) const { return sound.hash(); }
};
