#pragma once

#include <cstdint>
#include <filesystem>

#include "media/DecodedAudio.h"

namespace media {

// Reads a local audio file (AAC in MP4, or anything FFmpeg reads) and converts its first audio
// stream to the output format. FFmpeg runs in a process of its own (vistrel-audio-decoder, see
// FfmpegDecoder), started for each file: its libraries then cost the program no start-up time and
// no memory once the sound is decoded. Only the file protocol is allowed, so a path can never make
// FFmpeg open a network address. Throws AudioError when the file fails checkFile, cannot be opened,
// holds no audio, gives no sample at all, is longer than ten minutes, or the decoder cannot be
// started or does not answer within ten seconds; a damaged packet in the middle is skipped.
class AudioDecoder {
public:
    static DecodedAudio decodeFile(const std::filesystem::path& path);

    // What can be told of the file without reading it, cheaply enough for any thread: throws
    // AudioError unless `path` leads to a regular file of at most kMaximumFileBytes.
    static void checkFile(const std::filesystem::path& path);
    // Ten minutes of uncompressed 48 kHz 16-bit stereo, with room for its headers: far larger than
    // any sound of the application.
    static constexpr std::uintmax_t kMaximumFileBytes = std::uintmax_t{128} << 20;

    // The decoder program: beside the executable in the build tree, else in ../libexec/vistrel as
    // installed. Empty when neither is there.
    static std::filesystem::path locateDecoder(const std::filesystem::path& executableFolder);
    static constexpr const char* decoderName = "vistrel-audio-decoder";
};

}  // namespace media
