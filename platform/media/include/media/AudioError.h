#pragma once

#include <stdexcept>
#include <string>

namespace media {

// A sound file that cannot be read or decoded, or an audio session that refuses a change.
class AudioError : public std::runtime_error {
public:
    explicit AudioError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace media
