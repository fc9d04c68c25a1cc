#pragma once

#include <cstddef>
#include <filesystem>

#include "media/DecodedAudio.h"

namespace media {

// FFmpeg's side of the audio decoder process: reads a local file (AAC in MP4, or anything FFmpeg
// reads) through the file protocol alone, so that a path can never make FFmpeg open a network
// address, and converts its first audio stream to the output format. Throws AudioError with the
// reason when the file cannot be opened, holds no audio, gives no sample at all or would give more
// than `maximumFrames`; a damaged packet in the middle is skipped.
class FfmpegDecoder {
public:
    static DecodedAudio decodeFile(const std::filesystem::path& path, std::size_t maximumFrames);
};

}  // namespace media
