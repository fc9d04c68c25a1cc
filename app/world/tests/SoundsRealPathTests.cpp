/*
 * Runs SoundsService with MixerAudioPlayer, the decoded-audio cache and a real AudioSession, using
 * the bundled click. One test opens SDL's disk driver and waits in real time until the click has
 * been written to the device file. The others open an output with a driver name that does not
 * exist, so players run without a device on a manual clock and a sounds queue drained by hand. The
 * tests check that decoding happens on the sounds queue and only once per file, and how a missing
 * or undecodable file is handled. Assertion failures are collected as messages in assertions_.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "SoundsService.h"
#include "foundation/ManualClock.h"
#include "foundation/ManualQueue.h"
#include "foundation/ScopedReplacement.h"
#include "foundation/SerialQueue.h"
#include "foundation/SystemClock.h"
#include "fundrel/Assertions.h"
#include "media/AudioDecoder.h"
#include "media/AudioOutput.h"
#include "media/DecodedAudioCache.h"
#include "media/MixerAudioPlayer.h"
#include "testsupport/ScopedEnvironment.h"
#include "testsupport/TemporaryFolder.h"

namespace vistrel {
namespace {

// Widens each sample to int before abs, so -32768 gives 32768 rather than overflowing; an empty
// vector gives 0.
int peakOf(const std::vector<std::int16_t>& samples) {
    int peak = 0;
    for (auto sample : samples) peak = std::max(peak, std::abs(static_cast<int>(sample)));
    return peak;
}

// The application's own click, from the bundle, through the sounds service and the real players.
class SoundsRealPath : public ::testing::Test {
protected:
    // The player factory holds cache by reference, so a cache passed in must outlive the service.
    // mainQueue_ is read at call time, so a test that replaces it must do so first.
    std::shared_ptr<SoundsService> makeService(
        std::shared_ptr<reactive::Scheduler> soundsQueue, std::shared_ptr<media::AudioOutput> output,
        media::DecodedAudioCache& cache = media::DecodedAudioCache::shared()) {
        return SoundsService::make(
            std::make_shared<media::AudioSession>(),
            SoundsService::Dependencies{
                std::move(soundsQueue), mainQueue_, settings_, &center_,
                [output, &cache](const std::string& path) -> std::shared_ptr<media::AudioPlayer> {
                    return media::MixerAudioPlayer::make(path, output, cache);
                }});
    }
    std::shared_ptr<media::AudioOutput> devicelessOutput() {
        // The variable holds a driver name that does not exist, and only while the output opens,
        // so the output has no device.
        testsupport::ScopedEnvironment driver("SDL_AUDIODRIVER", "vistrel-no-such-driver");
        return media::AudioOutput::open(mainQueue_);
    }

    testsupport::TemporaryFolder folder_;
    // Declared after folder_, so the folder exists before the path of the settings file is taken.
    std::shared_ptr<Settings> settings_ = std::make_shared<Settings>(
        std::make_shared<foundation::UserDefaults>(folder_.path() / "defaults.json"));
    foundation::NotificationCenter center_;
    std::shared_ptr<foundation::ManualClock> clock_ = std::make_shared<foundation::ManualClock>();
    // Its work runs only as the manual clock is advanced or flushed.
    std::shared_ptr<foundation::MainQueue> mainQueue_ = std::make_shared<foundation::MainQueue>(clock_);
    std::vector<std::string> assertions_;
    // Declared after assertions_, which the handler appends to.
    foundation::ScopedReplacement<fundrel::AssertionHandler> handler_{
        fundrel::assertionHandlerSlot(),
        [this](const fundrel::AssertionFailure& failure) { assertions_.push_back(failure.message); }};
};

TEST_F(SoundsRealPath, TheClickIsHeardThroughSdlsDiskDevice) {
    auto deviceFile = folder_.path() / "device.raw";
    // The disk device plays in real time, so this test's main queue follows the system clock. It
    // is replaced before the output and the service take it.
    mainQueue_ = std::make_shared<foundation::MainQueue>(std::make_shared<foundation::SystemClock>());
    std::shared_ptr<media::AudioOutput> output;
    {
        testsupport::ScopedEnvironment driver("SDL_AUDIODRIVER", "disk");
        testsupport::ScopedEnvironment file("SDL_DISKAUDIOFILE", deviceFile.string());
        // Both variables apply only while the output opens.
        output = media::AudioOutput::open(mainQueue_);
    }
    ASSERT_TRUE(output->hasDevice()) << output->deviceError();
    auto service = makeService(std::make_shared<foundation::SerialQueue>("sounds-queue"), output);

    service->playSound(Sound::click());
    // The player is added at once, before the sounds queue has run anything.
    ASSERT_EQ(service->players().size(), 1u);

    int decodedPeak = peakOf(media::DecodedAudioCache::shared().load(Sound::click().path)->samples);
    EXPECT_GT(decodedPeak, 1000);  // the click is not silence

    // The device works in real time and its driver writes through a buffered file: wait, with a
    // generous limit, for the click to end and to reach the file.
    auto writtenPeak = [&] {
        std::ifstream in(deviceFile, std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Two bytes per sample, so an odd last byte is dropped: 7 bytes give 3 samples copied from
        // 6 bytes.
        std::vector<std::int16_t> written(bytes.size() / 2);
        std::memcpy(written.data(), bytes.data(), written.size() * 2);
        return peakOf(written);
    };
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // Each pass runs the main-queue work now due, which is where the player's end is handled. The
    // loop stops when the player is gone and the file's peak is within 2 of the decoded peak, or
    // after 30 seconds.
    while ((!service->players().empty() || writtenPeak() < decodedPeak - 2) &&
           std::chrono::steady_clock::now() < deadline) {
        mainQueue_->runDue();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_TRUE(service->players().empty());
    EXPECT_NEAR(writtenPeak(), decodedPeak, 2);
}

TEST_F(SoundsRealPath, WithoutADeviceTheServiceCarriesOn) {
    std::shared_ptr<media::AudioOutput> output;
    {
        testsupport::ScopedEnvironment driver("SDL_AUDIODRIVER", "vistrel-no-such-driver");
        output = media::AudioOutput::open(mainQueue_);
    }
    ASSERT_FALSE(output->hasDevice());
    auto soundsQueue = std::make_shared<foundation::ManualQueue>();
    auto service = makeService(soundsQueue, output);
    service->setup();

    service->playSound(Sound::click());
    service->playSound(Sound::whipWhooshHigh());
    soundsQueue->drain();
    ASSERT_EQ(service->players().size(), 2u);
    // Without a device the players are still expected to report playing.
    EXPECT_TRUE(service->players()[0].first->isPlaying());
    EXPECT_TRUE(service->players()[1].first->isPlaying());

    double longest =
        std::max(service->players()[0].first->duration(), service->players()[1].first->duration());
    // Moving the clock just past the longer duration is expected to end both players; the drain
    // then runs the sounds-queue work that follows.
    mainQueue_->advance(*clock_, longest + 0.01);
    soundsQueue->drain();
    EXPECT_TRUE(service->players().empty());
}

TEST_F(SoundsRealPath, APressDecodesNothingOnTheMainThreadTheSoundsQueueDecodesOnce) {
    std::atomic<int> decodes = 0;
    // Counts every decode the cache asks for. Declared before the service, so it outlives the
    // factory's reference to it.
    media::DecodedAudioCache cache([&](const std::filesystem::path& path) {
        ++decodes;
        return media::AudioDecoder::decodeFile(path);
    });
    auto soundsQueue = std::make_shared<foundation::ManualQueue>();
    auto service = makeService(soundsQueue, devicelessOutput(), cache);

    service->playSound(Sound::click());
    service->playSound(Sound::click());
    ASSERT_EQ(service->players().size(), 2u);
    // Both presses made players, but nothing has been decoded on this thread.
    EXPECT_EQ(decodes, 0);

    soundsQueue->drain();
    // Two players of the same path share one decode.
    EXPECT_EQ(decodes, 1);
    EXPECT_TRUE(service->players()[0].first->isPlaying());
    EXPECT_TRUE(service->players()[1].first->isPlaying());
    EXPECT_TRUE(assertions_.empty());
}

TEST_F(SoundsRealPath, AMissingSoundIsReportedAndOneThatCannotBeDecodedIsDroppedSilently) {
    auto soundsQueue = std::make_shared<foundation::ManualQueue>();
    auto service = makeService(soundsQueue, devicelessOutput());
    std::ofstream(folder_.path() / "bad.m4a") << "not audio";

    service->playSound(Sound{(folder_.path() / "missing.m4a").string(), SoundType::fx, 1.0f, false});
    // A file that does not exist is reported at once, and no player is kept.
    EXPECT_EQ(assertions_, std::vector<std::string>{"failed to create audio player"});
    EXPECT_TRUE(service->players().empty());

    service->playSound(Sound{(folder_.path() / "bad.m4a").string(), SoundType::fx, 1.0f, false});
    // A file that exists but cannot be decoded still gets a player.
    ASSERT_EQ(service->players().size(), 1u);
    soundsQueue->drain();        // the play finds nothing to play
    mainQueue_->flush(*clock_);  // and the player's end is handled on the main queue
    soundsQueue->drain();
    EXPECT_TRUE(service->players().empty());
    // The undecodable file adds no assertion.
    EXPECT_EQ(assertions_.size(), 1u);
}

}  // namespace
}  // namespace vistrel
