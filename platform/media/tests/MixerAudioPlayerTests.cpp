/*
 * Tests MixerAudioPlayer against an AudioOutput with and without a sound device. The deviceless
 * fixture points SDL at a driver that cannot open and moves time with a ManualClock through the
 * MainQueue, so finishing, pausing, looping and volume fades are checked in simulated seconds; its
 * cache counts decoder runs, showing that decoding waits for the first play() and happens once per
 * file. The disk-device fixture lets SDL write the mixed output to a raw file in real time, and
 * its peak is compared with the decoded tone's. Standalone tests cover which paths make() accepts,
 * that one output holds the device at a time, and the single line printed when sounds are off.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "ToneFile.h"
#include "foundation/MainQueue.h"
#include "foundation/ManualClock.h"
#include "foundation/SystemClock.h"
#include "media/AudioDecoder.h"
#include "media/AudioError.h"
#include "media/AudioOutput.h"
#include "media/DecodedAudioCache.h"
#include "media/MixerAudioPlayer.h"
#include "testsupport/ScopedEnvironment.h"
#include "testsupport/TemporaryFolder.h"

namespace media {
namespace {

// Keeps every report in order; allSuccessful turns false at the first unsuccessful report and
// never turns back.
class FinishRecorder final : public AudioPlayerDelegate {
public:
    void audioPlayerDidFinishPlaying(AudioPlayer& player, bool successfully) override {
        finished.push_back(&player);
        allSuccessful = allSuccessful && successfully;
    }
    std::vector<AudioPlayer*> finished;
    bool allSuccessful = true;
};

// No sound device: an SDL driver that does not exist makes opening fail, as on a CI machine. The
// players decode through a cache of their own that counts the decoder's runs.
class DevicelessPlayer : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::writeToneM4a(tone_, 441, 0.5, 0.5);
        // The variable only has to be set while AudioOutput::open runs, so its scope ends with
        // SetUp.
        testsupport::ScopedEnvironment driver("SDL_AUDIODRIVER", "vistrel-no-such-driver");
        output_ = AudioOutput::open(queue_);
        player_ = MixerAudioPlayer::make(tone_, output_, cache_);
        player_->setDelegate(delegate_);
    }
    // Moves the manual clock on by `seconds` and runs what falls due; advance(0) runs reports that
    // are already queued.
    void advance(double seconds) { queue_->advance(*clock_, seconds); }

    testsupport::TemporaryFolder folder_;
    // folder_ is declared first, and members are initialised in declaration order, so its path
    // exists when tone_ is built.
    std::filesystem::path tone_ = folder_.path() / "tone.m4a";
    std::atomic<int> decodes_ = 0;
    // Wraps the real decoder to count its runs, telling real decodes apart from cache hits.
    DecodedAudioCache cache_{[this](const std::filesystem::path& path) {
        ++decodes_;
        return AudioDecoder::decodeFile(path);
    }};
    std::shared_ptr<foundation::ManualClock> clock_ = std::make_shared<foundation::ManualClock>();
    std::shared_ptr<foundation::MainQueue> queue_ = std::make_shared<foundation::MainQueue>(clock_);
    std::shared_ptr<AudioOutput> output_;
    std::shared_ptr<MixerAudioPlayer> player_;
    std::shared_ptr<FinishRecorder> delegate_ = std::make_shared<FinishRecorder>();
};

TEST_F(DevicelessPlayer, MakingAndSettingUpAPlayerDecodesNothing) {
    player_->setNumberOfLoops(2);
    player_->setVolume(0.5f);
    // A one-second fade; nothing plays and the clock stays still, so volume() still reads 0.5
    // below.
    player_->setVolume(0.25f, 1);
    EXPECT_FLOAT_EQ(player_->volume(), 0.5f);
    EXPECT_FALSE(player_->isPlaying());
    player_->stop();
    EXPECT_EQ(decodes_, 0);
    EXPECT_EQ(cache_.decodedCount(), 0u);

    // The first play() is the first call that decodes, and it succeeds without a device.
    EXPECT_TRUE(player_->play());
    EXPECT_EQ(decodes_, 1);
    EXPECT_EQ(cache_.decodedCount(), 1u);
}

TEST_F(DevicelessPlayer, TheFirstPlayDecodesOnceWhenThreadsRace) {
    // Two threads on one player, and players of the same file on two more: one decoder run in all.
    auto other = MixerAudioPlayer::make(tone_, output_, cache_);
    auto third = MixerAudioPlayer::make(tone_, output_, cache_);
    std::atomic<int> started = 0;
    std::vector<std::thread> threads;
    // player_ appears twice, so two threads race on one player's first play while other and third
    // race on the same file through the shared cache.
    for (auto* player : {player_.get(), player_.get(), other.get(), third.get()}) {
        threads.emplace_back([player, &started] {
            if (player->play()) ++started;
        });
    }
    for (auto& thread : threads) thread.join();

    EXPECT_EQ(started, 4);
    EXPECT_EQ(decodes_, 1);
    EXPECT_EQ(cache_.decodedCount(), 1u);
    // Both durations come from the one shared decode.
    EXPECT_NEAR(player_->duration(), other->duration(), 1e-9);
}

TEST_F(DevicelessPlayer, ASoundThatCannotBeDecodedPlaysNothingAndTellsTheDelegate) {
    auto path = folder_.path() / "bad.m4a";
    std::ofstream(path) << "not audio";
    auto player = MixerAudioPlayer::make(path, output_, cache_);
    player->setDelegate(delegate_);

    // A decode failure makes play() return false at once; the report is queued, not delivered
    // inside play().
    EXPECT_FALSE(player->play());
    EXPECT_FALSE(player->isPlaying());
    EXPECT_TRUE(delegate_->finished.empty()) << "told on the callback queue, not inside play()";
    // Advancing by zero runs the queued report without moving time.
    advance(0);
    ASSERT_EQ(delegate_->finished.size(), 1u);
    EXPECT_EQ(delegate_->finished[0], player.get());
    EXPECT_FALSE(delegate_->allSuccessful);
    EXPECT_EQ(player->duration(), 0);

    // The failure is kept by the player, not by the cache; a stop() before the report silences it.
    EXPECT_FALSE(player->play());
    player->stop();
    advance(10);
    EXPECT_EQ(delegate_->finished.size(), 1u);
    EXPECT_EQ(decodes_, 1);
    // Zero, since a failed decode leaves no entry in the cache.
    EXPECT_EQ(cache_.decodedCount(), 0u);
}

TEST_F(DevicelessPlayer, OpeningFailsCleanlyAndThePlayerStillWorks) {
    EXPECT_FALSE(output_->hasDevice());
    EXPECT_FALSE(output_->deviceError().empty());
    EXPECT_NEAR(player_->duration(), 0.5, 0.03);
    // Without a device, play() still succeeds and the player counts as playing; the end is timed
    // by the clock.
    EXPECT_TRUE(player_->play());
    EXPECT_TRUE(player_->isPlaying());
}

TEST_F(DevicelessPlayer, FinishesAfterTheSoundsDurationOnTheClock) {
    player_->play();
    // 0.01 s short of the end nothing is reported; the next 0.01 s crosses it.
    advance(player_->duration() - 0.01);
    EXPECT_TRUE(player_->isPlaying());
    EXPECT_TRUE(delegate_->finished.empty());

    advance(0.01);
    EXPECT_FALSE(player_->isPlaying());
    ASSERT_EQ(delegate_->finished.size(), 1u);
    EXPECT_EQ(delegate_->finished[0], player_.get());
    EXPECT_TRUE(delegate_->allSuccessful);
}

TEST_F(DevicelessPlayer, APauseHoldsTheRemainingTime) {
    double duration = player_->duration();
    player_->play();
    // After 0.2 s the pause keeps the remaining duration − 0.2 s; ten paused seconds must not
    // count towards it.
    advance(0.2);
    player_->pause();
    EXPECT_FALSE(player_->isPlaying());
    advance(10);
    EXPECT_TRUE(delegate_->finished.empty());

    player_->play();
    // Resumed play needs only what was left: for a 0.5 s tone, 0.29 s more keeps it playing and a
    // further 0.01 s finishes it.
    advance(duration - 0.2 - 0.01);
    EXPECT_TRUE(delegate_->finished.empty());
    advance(0.01);
    EXPECT_EQ(delegate_->finished.size(), 1u);
}

TEST_F(DevicelessPlayer, LoopsLengthenThePlayAndEndlessLoopsNeverFinish) {
    double duration = player_->duration();
    // Two loops make three runs in all, so the finish comes at 3 × duration.
    player_->setNumberOfLoops(2);
    player_->play();
    advance(3 * duration - 0.01);
    EXPECT_TRUE(player_->isPlaying());
    advance(0.01);
    EXPECT_EQ(delegate_->finished.size(), 1u);

    // −1 loops without end: 1000 s later the player still plays and no second report arrives.
    player_->setNumberOfLoops(-1);
    player_->play();
    advance(1000);
    EXPECT_TRUE(player_->isPlaying());
    EXPECT_EQ(delegate_->finished.size(), 1u);
}

TEST_F(DevicelessPlayer, StopIsSilentAndTheNextPlayStartsOver) {
    double duration = player_->duration();
    player_->play();
    advance(0.3);
    // Stopped after 0.3 s, it reports nothing, and the next play needs the full duration, not the
    // 0.2 s that was left.
    player_->stop();
    EXPECT_FALSE(player_->isPlaying());
    advance(10);
    EXPECT_TRUE(delegate_->finished.empty());

    player_->play();
    advance(duration - 0.01);
    EXPECT_TRUE(delegate_->finished.empty());
    advance(0.01);
    EXPECT_EQ(delegate_->finished.size(), 1u);
}

TEST_F(DevicelessPlayer, VolumeFadesFollowPlayback) {
    // Endless loops keep the player playing through the whole fade.
    player_->setNumberOfLoops(-1);
    player_->setVolume(0.8f);
    EXPECT_FLOAT_EQ(player_->volume(), 0.8f);
    player_->play();
    // A half-second fade from 0.8 to 0.4: at 0.25 s, halfway, the volume is 0.8 + (0.4 − 0.8) ×
    // 0.5 = 0.6; at 0.5 s it reaches 0.4 and stays there.
    player_->setVolume(0.4f, 0.5);
    advance(0.25);
    EXPECT_NEAR(player_->volume(), 0.6f, 1e-5);
    advance(0.25);
    EXPECT_FLOAT_EQ(player_->volume(), 0.4f);
    advance(1);
    EXPECT_FLOAT_EQ(player_->volume(), 0.4f);
}

TEST_F(DevicelessPlayer, AReleasedPlayerNeverReports) {
    player_->play();
    // Once the player is released while playing, time passing must bring no report.
    player_.reset();
    advance(10);
    EXPECT_TRUE(delegate_->finished.empty());
}

TEST(MixerAudioPlayer, OnlyARegularFileOfASoundsSizeMakesAPlayer) {
    testsupport::TemporaryFolder folder;
    // A folder, a FIFO and a file one byte over kMaximumFileBytes join the missing and dangling
    // paths that make() must refuse before any decoding.
    std::filesystem::create_directory(folder.path() / "folder.m4a");
    ASSERT_EQ(::mkfifo((folder.path() / "fifo.m4a").c_str(), 0600), 0);
    std::ofstream(folder.path() / "huge.m4a").close();
    std::filesystem::resize_file(folder.path() / "huge.m4a", AudioDecoder::kMaximumFileBytes + 1);
    std::ofstream(folder.path() / "bad.m4a") << "not audio";
    // A relative target resolves against the link's own folder, so link.m4a points at bad.m4a
    // beside it.
    std::filesystem::create_symlink("bad.m4a", folder.path() / "link.m4a");
    std::filesystem::create_symlink("missing.m4a", folder.path() / "dangling.m4a");
    auto queue = std::make_shared<foundation::MainQueue>(std::make_shared<foundation::ManualClock>());
    testsupport::ScopedEnvironment driver("SDL_AUDIODRIVER", "vistrel-no-such-driver");
    auto output = AudioOutput::open(queue);
    DecodedAudioCache cache;

    for (const char* name : {"missing.m4a", "dangling.m4a", "folder.m4a", "fifo.m4a", "huge.m4a"}) {
        EXPECT_THROW(MixerAudioPlayer::make(folder.path() / name, output, cache), AudioError) << name;
    }
    // Whether the contents are a sound is found out when it is played.
    for (const char* name : {"bad.m4a", "link.m4a"}) {
        // The contents are not looked at until play(), so a non-sound and a link to it both make
        // players.
        EXPECT_NO_THROW(MixerAudioPlayer::make(folder.path() / name, output, cache)) << name;
    }
    // Neither loop decoded anything.
    EXPECT_EQ(cache.decodedCount(), 0u);
}

// A real device: SDL's disk driver writes the mixed output to a file, at the pace of a sound card.
class DiskDevicePlayer : public ::testing::Test {
protected:
    void SetUp() override {
        // A 0.2 s tone keeps each real-time test short.
        testsupport::writeToneM4a(tone_, 441, 0.2, 0.5);
        testsupport::ScopedEnvironment driver("SDL_AUDIODRIVER", "disk");
        testsupport::ScopedEnvironment file("SDL_DISKAUDIOFILE", output_file_.string());
        output_ = AudioOutput::open(queue_);
        // Stops the test with the driver's reason if the disk device cannot open.
        ASSERT_TRUE(output_->hasDevice()) << output_->deviceError();
    }
    // The output is released here, while every fixture member is still alive.
    void TearDown() override { output_.reset(); }

    // Runs the callback queue until `done` holds; the device works in real time, so this waits.
    template <class Done>
    bool runUntil(Done done) {
        // Gives up after 30 s rather than hang; each pass runs due callbacks, then sleeps 5 ms
        // while the audio thread plays.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            queue_->runDue();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }

    int decodedPeak() {
        int peak = 0;
        // Measured on the decoded samples from DecodedAudioCache::shared(), the same tone the
        // players load.
        for (std::int16_t sample : DecodedAudioCache::shared().load(tone_)->samples) {
            peak = std::max(peak, std::abs(static_cast<int>(sample)));
        }
        return peak;
    }

    int peakWritten() {
        std::ifstream in(output_file_, std::ios::binary);
        // The whole raw file is read; byte pairs are copied into native-endian int16 samples,
        // memcpy reading them without relying on alignment, and the i + 1 bound skips a trailing
        // odd byte.
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        int peak = 0;
        for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
            std::int16_t sample;
            std::memcpy(&sample, bytes.data() + i, 2);
            peak = std::max(peak, std::abs(static_cast<int>(sample)));
        }
        return peak;
    }

    testsupport::TemporaryFolder folder_;
    std::filesystem::path tone_ = folder_.path() / "tone.m4a";
    std::filesystem::path output_file_ = folder_.path() / "device.raw";
    std::shared_ptr<foundation::MainQueue> queue_ =
        std::make_shared<foundation::MainQueue>(std::make_shared<foundation::SystemClock>());
    std::shared_ptr<AudioOutput> output_;
};

TEST_F(DiskDevicePlayer, PlaysTheDecodedSamplesAndFinishes) {
    auto player = MixerAudioPlayer::make(tone_, output_);
    auto delegate = std::make_shared<FinishRecorder>();
    player->setDelegate(delegate);

    ASSERT_TRUE(player->play());
    EXPECT_TRUE(player->isPlaying());
    ASSERT_TRUE(runUntil([&] { return !delegate->finished.empty(); }));
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(delegate->finished.size(), 1u);

    // The driver writes through a buffered file: wait until the tone has reached it.
    runUntil([&] { return peakWritten() >= decodedPeak() - 2; });
    EXPECT_NEAR(peakWritten(), decodedPeak(), 2);
}

TEST_F(DiskDevicePlayer, TheVolumeScalesWhatIsHeard) {
    auto player = MixerAudioPlayer::make(tone_, output_);
    auto delegate = std::make_shared<FinishRecorder>();
    player->setDelegate(delegate);
    // The written peak should be a quarter of the decoded one: a decoded peak of 16000 comes out
    // near 4000.
    player->setVolume(0.25f);

    ASSERT_TRUE(player->play());
    ASSERT_TRUE(runUntil([&] { return !delegate->finished.empty(); }));

    runUntil([&] { return peakWritten() >= 0.25 * decodedPeak() - 2; });
    EXPECT_NEAR(peakWritten(), 0.25 * decodedPeak(), 2);
}

TEST_F(DiskDevicePlayer, ManyPlayersOverlapAndStopWithoutDeadlock) {
    auto delegate = std::make_shared<FinishRecorder>();
    std::vector<std::shared_ptr<MixerAudioPlayer>> players;
    // Even-numbered players loop without end and odd ones play once, 20 of each.
    for (int i = 0; i < 40; ++i) {
        auto player = MixerAudioPlayer::make(tone_, output_);
        player->setDelegate(delegate);
        player->setNumberOfLoops(i % 2 == 0 ? -1 : 0);
        players.push_back(player);
    }
    // Transport from another thread while the audio thread mixes, as the sounds queue does.
    std::thread transport([&] {
        for (auto& player : players) player->play();
        for (auto& player : players) player->pause();
        for (auto& player : players) player->play();
        // Stopping every even, endless player leaves the 20 one-shot players to finish on their
        // own, the count awaited below.
        for (std::size_t i = 0; i < players.size(); i += 2) players[i]->stop();
    });
    transport.join();

    // Stopped players never report, so exactly 20 reports come.
    ASSERT_TRUE(runUntil([&] { return delegate->finished.size() == players.size() / 2; }));
    // Stopped endless players and finished one-shot players alike must no longer be playing.
    for (std::size_t i = 0; i < players.size(); ++i) EXPECT_FALSE(players[i]->isPlaying()) << i;
}

TEST(AudioOutput, OnlyOneOutputHoldsTheDevice) {
    testsupport::TemporaryFolder folder;
    testsupport::ScopedEnvironment driver("SDL_AUDIODRIVER", "disk");
    testsupport::ScopedEnvironment file("SDL_DISKAUDIOFILE", (folder.path() / "device.raw").string());
    auto queue = std::make_shared<foundation::MainQueue>(std::make_shared<foundation::ManualClock>());

    auto first = AudioOutput::open(queue);
    // Opened while the first still holds the device, so this one gets none.
    auto second = AudioOutput::open(queue);
    ASSERT_TRUE(first->hasDevice()) << first->deviceError();
    EXPECT_FALSE(second->hasDevice());

    first.reset();
    second.reset();
    // Once both are released, the device can be opened again.
    EXPECT_TRUE(AudioOutput::open(queue)->hasDevice());
}

TEST(AudioOutput, WithoutADeviceOneLineSaysSoundsAreOffAndTheSoundLibrarySaysNothing) {
    testsupport::TemporaryFolder folder;
    auto tone = folder.path() / "tone.m4a";
    testsupport::writeToneM4a(tone, 441, 0.3, 0.5);
    auto clock = std::make_shared<foundation::ManualClock>();
    auto queue = std::make_shared<foundation::MainQueue>(clock);
    DecodedAudioCache cache;
    auto finished = std::make_shared<FinishRecorder>();
    // ALSA asked for a device it does not have, as on a machine without a sound card or in a virtual
    // screen's session.
    testsupport::ScopedEnvironment driver("SDL_AUDIODRIVER", "alsa");
    testsupport::ScopedEnvironment device("AUDIODEV", "vistrel-no-such-device");

    ::testing::internal::CaptureStderr();
    auto output = AudioOutput::open(queue);
    auto player = MixerAudioPlayer::make(tone, output, cache);
    player->setDelegate(finished);
    bool played = player->play();
    // One second covers the 0.3 s tone, so its finish is reported even without a device.
    queue->advance(*clock, 1);
    const std::string said = ::testing::internal::GetCapturedStderr();

    std::vector<std::string> lines;
    std::istringstream in(said);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    // Exactly one line, and it must say that sounds are off.
    ASSERT_EQ(lines.size(), 1u) << said;
    EXPECT_NE(lines[0].find("sounds are off"), std::string::npos) << lines[0];
    EXPECT_FALSE(output->hasDevice());
    EXPECT_TRUE(played) << "the program carries on silently";
    EXPECT_EQ(finished->finished.size(), 1u);
}

}  // namespace
}  // namespace media
