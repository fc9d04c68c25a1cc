/*
 * Describes a playable sound and hashes it, and provides the built-in click and whoosh effects.
 * Each effect is a non-looping fx sound at full volume, built from its file's path on first use
 * and kept for the process.
 */
#include "world/Sound.h"

#include <bit>
#include <cstdint>

#include "analytics/Hasher.h"
#include "resources/Files.h"

namespace vistrel {
namespace {

Sound effect(const File& file) {
    return Sound{file.url().string(), SoundType::fx, 1.0f, false};
}

}  // namespace

std::size_t Sound::hash() const {
    analytics::Hasher hasher;
    hasher.combine(path);
    hasher.combine(rawValue(type));
    float normalized = volume == 0 ? 0.0f : volume;  // -0 hashes as +0, as they compare equal
    // The float's bit pattern is hashed, so values that compare equal must share bits, which the
    // normalization above ensures.
    hasher.combine(std::bit_cast<std::uint32_t>(normalized));
    hasher.combine(loops ? 1 : 0);
    return hasher.finalize();
}

const Sound& Sound::click() {
    static const Sound sound = effect(Files::click());
    return sound;
}

const Sound& Sound::whipWhooshLow() {
    static const Sound sound = effect(Files::whipWhooshLow());
    return sound;
}

const Sound& Sound::whipWhooshHigh() {
    static const Sound sound = effect(Files::whipWhooshHigh());
    return sound;
}

}  // namespace vistrel
