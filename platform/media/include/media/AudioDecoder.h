#pragma once

#include <filesystem>

#include "media/DecodedAudio.h"

namespace media {

// Reads a local audio file (AAC in MP4, or anything FFmpeg reads) and converts its first audio
// stream to the output format. Only the file protocol is allowed, so a path can never make FFmpeg
// open a network address. Throws AudioError when the file cannot be opened, holds no audio, or
// gives no sample at all; a damaged packet in the middle is skipped.
class AudioDecoder {
public:
    static DecodedAudio decodeFile(const std::filesystem::path& path);
};

}  // namespace media
