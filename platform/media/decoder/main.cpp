// vistrel-audio-decoder <sound file>
//
// Decodes one sound file with FFmpeg and writes the samples, or the reason it could not, to its
// standard output (DecodedAudioPipe). The program starts it for each sound on first use, so that
// FFmpeg and the hundred-odd libraries it loads never take start-up time or memory of its own.
#include <csignal>
#include <cstdio>
#include <exception>

#include "FfmpegDecoder.h"
#include "media/AudioError.h"
#include "media/DecodedAudioPipe.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <sound file>\n", argc > 0 ? argv[0] : "vistrel-audio-decoder");
        return 2;
    }
    // A reader that went away ends the writing with an error, not with a signal.
    std::signal(SIGPIPE, SIG_IGN);
    constexpr int output = 1;
    try {
        auto audio = media::FfmpegDecoder::decodeFile(argv[1], media::DecodedAudioPipe::kMaximumFrames);
        return media::DecodedAudioPipe::sendAudio(output, audio) ? 0 : 1;
    } catch (const std::exception& error) {
        media::DecodedAudioPipe::sendFailure(output, error.what());
        return 1;
    }
}
