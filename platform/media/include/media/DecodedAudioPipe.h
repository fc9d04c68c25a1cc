#pragma once

#include <chrono>
#include <cstddef>
#include <string_view>

#include "media/DecodedAudio.h"

namespace media {

// How the audio decoder process hands what it decoded to the program that started it, on a pipe: a
// header naming what follows, then the samples, or the reason the file could not be decoded. The
// reader trusts nothing it is sent: a stream of another kind, one cut short, one longer than it
// says, a sound longer than kMaximumFrames or a reason longer than kMaximumReason are errors.
class DecodedAudioPipe {
public:
    // Ten minutes: far longer than any sound of the application.
    static constexpr std::size_t kMaximumFrames = std::size_t{10} * 60 * DecodedAudio::kSampleRate;
    static constexpr std::size_t kMaximumReason = 1024;

    // Write everything to `fd`; false when it cannot be written (the reader went away).
    static bool sendAudio(int fd, const DecodedAudio& audio);
    static bool sendFailure(int fd, std::string_view reason);

    // Reads one stream from `fd` to its end. Throws AudioError with the sender's reason, or with
    // what was wrong with the stream, or when it has not ended by `deadline`.
    static DecodedAudio receive(int fd, std::chrono::steady_clock::time_point deadline);
};

}  // namespace media
