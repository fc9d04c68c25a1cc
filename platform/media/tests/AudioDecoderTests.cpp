/*
 * Tests decoding of AAC-in-MP4 files to stereo 16-bit PCM, and the cache that shares decoded
 * results. Tone files made by writeToneM4a are decoded through AudioDecoder::decodeFile and judged
 * by duration, peak level and the count of zero crossings in a window around the middle. Other
 * tests cover unreadable and truncated input, where the decoder program is found relative to an
 * executable's folder, and the cache's rule of one decode per file, even when callers race, with
 * failures not kept.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <thread>
#include <vector>

#include "ToneFile.h"
#include "media/AudioDecoder.h"
#include "media/AudioError.h"
#include "media/DecodedAudioCache.h"
#include "testsupport/TemporaryFolder.h"

namespace media {
namespace {

// Largest absolute sample over frames [fromFrame, toFrame) across both channels: frame indices are
// scaled by kChannels to reach the interleaved sample indices, and the int result holds 32768 for
// a sample of -32768.
int peak(const DecodedAudio& audio, std::size_t fromFrame, std::size_t toFrame) {
    int peak = 0;
    for (std::size_t i = fromFrame * DecodedAudio::kChannels; i < toFrame * DecodedAudio::kChannels; ++i) {
        peak = std::max(peak, std::abs(static_cast<int>(audio.samples[i])));
    }
    return peak;
}

// Counts upward zero crossings of the left channel: a tone of f Hz gives about f per second.
int upwardCrossings(const DecodedAudio& audio, std::size_t fromFrame, std::size_t toFrame) {
    int crossings = 0;
    // Starts at fromFrame + 1 so each frame is compared with the one before it; index f * 2 is the
    // left sample of frame f in the interleaved stereo buffer.
    for (std::size_t f = fromFrame + 1; f < toFrame; ++f) {
        if (audio.samples[(f - 1) * 2] < 0 && audio.samples[f * 2] >= 0) ++crossings;
    }
    return crossings;
}

TEST(AudioDecoder, DecodesAacInMp4ToStereoPcmOfTheRightLengthAndPitch) {
    testsupport::TemporaryFolder folder;
    auto path = folder.path() / "tone.m4a";
    // A 441 Hz tone lasting 0.5 s at half of full scale.
    testsupport::writeToneM4a(path, 441, 0.5, 0.5);

    DecodedAudio audio = AudioDecoder::decodeFile(path);

    EXPECT_NEAR(audio.duration(), 0.5, 0.03);
    std::size_t middle = audio.frames() / 2;
    // The window spans a tenth of a second of frames, centred on the middle so the encoder's start
    // and end are left out.
    std::size_t window = DecodedAudio::kSampleRate / 10;  // 0.1 s around the middle
    // Half of full scale is 0.5 × 32767 ≈ 16384, with 8% of full scale allowed for the loss of AAC
    // coding.
    EXPECT_NEAR(peak(audio, middle - window / 2, middle + window / 2), 0.5 * 32767, 0.08 * 32767);
    // 441 Hz over 0.1 s gives 44.1 upward crossings, so 44 ± 2.
    EXPECT_NEAR(upwardCrossings(audio, middle - window / 2, middle + window / 2), 44, 2);
    // Mono comes out on both channels.
    EXPECT_EQ(audio.samples[middle * 2], audio.samples[middle * 2 + 1]);
}

TEST(AudioDecoder, UnreadableFilesAreErrors) {
    testsupport::TemporaryFolder folder;
    auto text = folder.path() / "notes.m4a";
    std::ofstream(text) << "this is not a sound";
    auto empty = folder.path() / "empty.m4a";
    // The temporary stream creates the file with nothing in it and closes it at once.
    std::ofstream{empty};

    // A missing file, text bytes, a zero-length file and a folder must each throw AudioError
    // rather than return empty audio; streaming `path` names the one that fails.
    for (const auto& path : {folder.path() / "missing.m4a", text, empty, folder.path()}) {
        EXPECT_THROW(AudioDecoder::decodeFile(path), AudioError) << path;
    }
}

TEST(AudioDecoder, ATruncatedFileIsAnErrorOrGivesItsReadableStart) {
    testsupport::TemporaryFolder folder;
    auto path = folder.path() / "tone.m4a";
    testsupport::writeToneM4a(path, 441, 0.5, 0.5);
    auto cut = folder.path() / "cut.m4a";
    std::filesystem::copy_file(path, cut);
    std::filesystem::resize_file(cut, std::filesystem::file_size(path) / 2);

    // Half a file may still hold decodable frames, so either outcome passes: a result no longer
    // than the full 0.5 s plus margin, or an AudioError.
    try {
        DecodedAudio audio = AudioDecoder::decodeFile(cut);
        EXPECT_LE(audio.duration(), 0.55);
    } catch (const AudioError&) {
        SUCCEED();
    }
}

// The decoder program, beside the executable in the build tree or in libexec/vistrel once installed,
// and only a file that can be run.
TEST(AudioDecoder, FindsItsDecoderBesideTheProgramOrWhereItIsInstalled) {
    testsupport::TemporaryFolder folder;
    // Writes a shell-script stub; owner_all makes it executable and owner_read only readable, so
    // the stub under plain/bin must be passed over.
    auto put = [](const std::filesystem::path& file, bool executable) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << "#!/bin/sh\n";
        std::filesystem::permissions(
            file, executable ? std::filesystem::perms::owner_all : std::filesystem::perms::owner_read);
    };
    put(folder.path() / "build" / "bin" / AudioDecoder::decoderName, true);
    put(folder.path() / "prefix" / "libexec" / "vistrel" / AudioDecoder::decoderName, true);
    // prefix/bin exists but holds no decoder, so the lookup must reach libexec beside it.
    std::filesystem::create_directories(folder.path() / "prefix" / "bin");
    put(folder.path() / "plain" / "bin" / AudioDecoder::decoderName, false);

    EXPECT_EQ(AudioDecoder::locateDecoder(folder.path() / "build" / "bin"),
              folder.path() / "build" / "bin" / AudioDecoder::decoderName);
    EXPECT_EQ(AudioDecoder::locateDecoder(folder.path() / "prefix" / "bin"),
              folder.path() / "prefix" / "libexec" / "vistrel" / AudioDecoder::decoderName);
    // An empty path is the answer for "not found".
    EXPECT_EQ(AudioDecoder::locateDecoder(folder.path() / "plain" / "bin"), std::filesystem::path());
    EXPECT_EQ(AudioDecoder::locateDecoder(folder.path() / "nowhere"), std::filesystem::path());
    EXPECT_EQ(AudioDecoder::locateDecoder("build/bin"), std::filesystem::path())
        << "never from the current folder";
}

TEST(DecodedAudioCache, DecodesEachFileOnce) {
    testsupport::TemporaryFolder folder;
    auto path = folder.path() / "tone.m4a";
    testsupport::writeToneM4a(path, 441, 0.1, 0.5);
    DecodedAudioCache cache;

    auto first = cache.load(path);
    // The "." spelling names the same file and must hit the same entry.
    auto second = cache.load(folder.path() / "." / "tone.m4a");

    // The same pointer, not merely equal contents.
    EXPECT_EQ(first.get(), second.get());
    EXPECT_EQ(cache.decodedCount(), 1u);
}

TEST(DecodedAudioCache, CallersRacingForOneFileShareOneDecode) {
    std::atomic<int> decodes = 0;
    // The injected decoder counts its runs and builds two frames of constant samples without
    // reading a file, so the path need not exist.
    DecodedAudioCache cache([&](const std::filesystem::path&) {
        ++decodes;
        // Long enough for the other callers to arrive while this one decodes.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        DecodedAudio audio;
        audio.samples.assign(2 * DecodedAudio::kChannels, 1);
        return audio;
    });
    std::vector<std::shared_ptr<const DecodedAudio>> results(4);
    std::vector<std::thread> threads;
    // Each thread writes only its own slot, and the vector is sized before any thread starts, so
    // the references stay valid.
    for (auto& result : results) threads.emplace_back([&] { result = cache.load("/sounds/click.m4a"); });
    for (auto& thread : threads) thread.join();

    EXPECT_EQ(decodes, 1);
    for (const auto& result : results) EXPECT_EQ(result.get(), results[0].get());
    EXPECT_EQ(cache.decodedCount(), 1u);
}

TEST(DecodedAudioCache, AFailedDecodeIsNotRemembered) {
    testsupport::TemporaryFolder folder;
    auto path = folder.path() / "later.m4a";
    DecodedAudioCache cache;

    // The file does not exist yet; once it is written, the next load must decode again.
    EXPECT_THROW(cache.load(path), AudioError);
    testsupport::writeToneM4a(path, 441, 0.1, 0.5);
    EXPECT_GT(cache.load(path)->frames(), 0u);
}

}  // namespace
}  // namespace media
