/*
 * Frames a decoder's answer on a pipe and reads it back within a deadline. A message is a 16-byte
 * Header (magic bytes, a kind byte for audio or failure, and a count), followed by count stereo
 * frames of 16-bit samples or count bytes of failure text. receive checks the magic, the kind and
 * the limits before it allocates, reads exactly the promised bytes through Reader, and then
 * requires end of stream.
 */
#include "media/DecodedAudioPipe.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string>

#include "media/AudioError.h"

namespace media {
namespace {

constexpr char kMagic[7] = {'v', 'i', 's', 't', 'r', 'e', 'l'};
constexpr char kAudio = 'A';
constexpr char kFailure = 'F';

// Both ends are this program's own build on one machine: the count is in the machine's byte order.
struct Header {
    char magic[7];
    char kind;
    std::uint64_t count;  // frames of audio, or bytes of the reason
};
// Fixes the layout both ends rely on: 7 magic bytes and the kind, then the 8-byte count with no
// padding.
static_assert(sizeof(Header) == 16);

// Loops over partial writes and retries after EINTR; a zero-length write or any other error gives
// false.
bool writeAll(int fd, const void* data, std::size_t size) {
    const auto* bytes = static_cast<const char*>(data);
    while (size > 0) {
        ssize_t written = ::write(fd, bytes, size);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

bool send(int fd, char kind, std::uint64_t count, const void* data, std::size_t size) {
    Header header{};
    std::memcpy(header.magic, kMagic, sizeof kMagic);
    header.kind = kind;
    header.count = count;
    return writeAll(fd, &header, sizeof header) && writeAll(fd, data, size);
}

class Reader {
public:
    Reader(int fd, std::chrono::steady_clock::time_point deadline) : fd_(fd), deadline_(deadline) {}

    // Fills `size` bytes; false when the stream ends first.
    bool read(void* data, std::size_t size) {
        auto* bytes = static_cast<char*>(data);
        while (size > 0) {
            std::size_t got = next(bytes, size);
            if (got == 0) return false;
            bytes += got;
            size -= got;
        }
        return true;
    }

    // Consumes one byte if one is there; true only when the writer has closed and nothing remains.
    bool atEnd() {
        char extra;
        return next(&extra, 1) == 0;
    }

private:
    // Returns 0 only at end of stream. Each poll waits at most 60 seconds so the milliseconds fit
    // poll's int, and the deadline is checked again on every pass, including after a timeout or
    // EINTR.
    std::size_t next(char* data, std::size_t size) {
        for (;;) {
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline_ - std::chrono::steady_clock::now());
            if (left.count() <= 0) throw AudioError("the decoder did not finish in time");
            pollfd ready{fd_, POLLIN, 0};
            int polled = ::poll(&ready, 1, static_cast<int>(std::min<long long>(left.count(), 60'000)));
            if (polled < 0 && errno != EINTR)
                throw AudioError(std::string("reading the decoder: ") + std::strerror(errno));
            if (polled <= 0) continue;
            ssize_t got = ::read(fd_, data, size);
            // EAGAIN covers a poll that reported data the read then did not find.
            if (got < 0 && (errno == EINTR || errno == EAGAIN)) continue;
            if (got < 0) throw AudioError(std::string("reading the decoder: ") + std::strerror(errno));
            return static_cast<std::size_t>(got);
        }
    }

    int fd_;
    std::chrono::steady_clock::time_point deadline_;
};

}  // namespace

bool DecodedAudioPipe::sendAudio(int fd, const DecodedAudio& audio) {
    return send(fd, kAudio, audio.frames(), audio.samples.data(),
                audio.frames() * DecodedAudio::kChannels * sizeof(std::int16_t));
}

bool DecodedAudioPipe::sendFailure(int fd, std::string_view reason) {
    // Cut to kMaximumReason so that receive, which refuses longer reasons, accepts it.
    reason = reason.substr(0, kMaximumReason);
    return send(fd, kFailure, reason.size(), reason.data(), reason.size());
}

DecodedAudio DecodedAudioPipe::receive(int fd, std::chrono::steady_clock::time_point deadline) {
    Reader reader(fd, deadline);
    Header header{};
    if (!reader.read(&header, sizeof header)) throw AudioError("the decoder ended without an answer");
    if (std::memcmp(header.magic, kMagic, sizeof kMagic) != 0 ||
        (header.kind != kAudio && header.kind != kFailure))
        throw AudioError("the decoder's answer is not one it gives");
    if (header.kind == kFailure) {
        // Checked before allocating, so a corrupt count cannot ask for a huge string.
        if (header.count > kMaximumReason) throw AudioError("the decoder's reason is too long");
        std::string reason(header.count, '\0');
        if (!reader.read(reason.data(), reason.size())) throw AudioError("the decoder's reason is cut short");
        throw AudioError(reason);
    }
    // Also checked before resizing: for example, a count of 1000 frames becomes 2000 samples and a
    // read of 4000 bytes.
    if (header.count > kMaximumFrames) throw AudioError("the sound is longer than ten minutes");
    DecodedAudio audio;
    audio.samples.resize(header.count * DecodedAudio::kChannels);
    if (!reader.read(audio.samples.data(), audio.samples.size() * sizeof(std::int16_t)))
        throw AudioError("the decoded sound is cut short");
    // Trailing bytes make the whole answer fail rather than being ignored.
    if (!reader.atEnd()) throw AudioError("the decoder sent more than it said");
    return audio;
}

}  // namespace media
