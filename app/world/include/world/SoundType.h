#pragma once

#include <array>

#include "core/RawValue.h"

namespace vistrel {

// Which preference switches a sound: the effects switch or the music switch.
enum class SoundType { fx, music };

template <>
struct RawValueCases<SoundType> {
    static constexpr std::array table{
        RawCase<SoundType>{SoundType::fx, "fx"},
        RawCase<SoundType>{SoundType::music, "music"},
    };
};

}  // namespace vistrel
