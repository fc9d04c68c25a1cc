#pragma once

#include <filesystem>

#include "media/DecodedAudio.h"

namespace media {

// Reads a local audio file (AAC in MP4, or anything FFmpeg reads) and converts its first audio
// stream to the output format. FFmpeg runs in a process of its own (vistrel-audio-decoder, see
// FfmpegDecoder), started for each file: its libraries then cost the program no start-up time and
// no memory once the sound is decoded. Only the file protocol is allowed, so a path can never make
// FFmpeg open a network address. Throws AudioError when the file cannot be opened, holds no audio,
// gives no sample at all, is longer than ten minutes, or the decoder cannot be started or does not
// answer within ten seconds; a damaged packet in the middle is skipped.
class AudioDecoder {
public:
    static DecodedAudio decodeFile(const std::filesystem::path& path);

    // The decoder program: beside the executable in the build tree, else in ../libexec/vistrel as
    // installed. Empty when neither is there.
    static std::filesystem::path locateDecoder(const std::filesystem::path& executableFolder);
    static constexpr const char* decoderName = "vistrel-audio-decoder";
};

}  // namespace media
