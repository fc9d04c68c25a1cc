/*
 * Tests SoundsService with FakePlayer players, a RecordingSession and two queues run by hand. The
 * fixture's factory makes one FakePlayer per request and keeps them in made_ in creation order; it
 * throws for one path. playSound makes the player and sets its loops and volume at once, while
 * transport calls such as play, pause and stop wait for the sounds queue. settle() runs the main
 * queue and then the sounds queue, in the order the two threads would. Settings switches,
 * interruption notifications and activations are fed in, and each player's calls log shows what
 * the service asked of it.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "SoundsService.h"
#include "foundation/ApplicationNotifications.h"
#include "foundation/ManualClock.h"
#include "foundation/ManualQueue.h"
#include "foundation/ScopedReplacement.h"
#include "fundrel/Assertions.h"
#include "media/AudioError.h"
#include "testsupport/TemporaryFolder.h"

namespace vistrel {
namespace {

// A player that only records what is asked of it.
class FakePlayer final : public media::AudioPlayer {
public:
    explicit FakePlayer(std::string path) : path(std::move(path)) {}

    double duration() const override { return 1; }
    int numberOfLoops() const override { return loops; }
    void setNumberOfLoops(int value) override { loops = value; }
    void setDelegate(std::weak_ptr<media::AudioPlayerDelegate> value) override {
        delegate = std::move(value);
    }
    float volume() const override { return currentVolume; }
    void setVolume(float value) override { currentVolume = value; }
    void setVolume(float value, double fade) override {
        // to_string gives six decimals, so a fade to 0.5 over 0.5 logs "fade 0.500000 0.500000".
        calls.push_back("fade " + std::to_string(value) + " " + std::to_string(fade));
        currentVolume = value;
    }
    bool isPlaying() const override { return playing; }
    bool play() override {
        calls.push_back("play");
        playing = true;
        return true;
    }
    void pause() override {
        calls.push_back("pause");
        playing = false;
    }
    void stop() override {
        calls.push_back("stop");
        playing = false;
    }

    // What a player does when its sound ran out.
    void finish() {
        playing = false;
        // Reports a successful finish only if the delegate is still alive, so a player the service
        // has let go reports to no one.
        if (auto target = delegate.lock()) target->audioPlayerDidFinishPlaying(*this, true);
    }

    std::string path;
    // loops and currentVolume start at values the service would not set, so a test can tell that
    // the service set them.
    int loops = 99;
    float currentVolume = -1;
    bool playing = false;
    std::weak_ptr<media::AudioPlayerDelegate> delegate;
    std::vector<std::string> calls;
};

class RecordingSession final : public media::AudioSession {
public:
    // Any pair other than ambient with the standard mode is logged as "category ?".
    void setCategory(Category category, Mode mode) override {
        calls.push_back(category == Category::ambient && mode == Mode::standard ? "category ambient"
                                                                                : "category ?");
        // The call is logged before it may throw, and the base class is reached only on success,
        // so category() and isActive() reflect successful calls only.
        if (failCategory) throw media::AudioError("refused");
        media::AudioSession::setCategory(category, mode);
    }
    void setActive(bool active) override {
        calls.push_back(active ? "active" : "inactive");
        if (failActive) throw media::AudioError("refused");
        media::AudioSession::setActive(active);
    }
    std::vector<std::string> calls;
    bool failCategory = false;
    bool failActive = false;
};

class SoundsServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        service_ = SoundsService::make(
            session_, SoundsService::Dependencies{
                          soundsQueue_, mainQueue_, settings_, &center_,
                          [this](const std::string& path) -> std::shared_ptr<media::AudioPlayer> {
                              // Throws before anything is recorded, so the broken path leaves
                              // made_ unchanged.
                              if (path == "broken.m4a") throw media::AudioError("cannot decode");
                              made_.push_back(std::make_shared<FakePlayer>(path));
                              return made_.back();
                          }});
    }

    // Runs what the main queue and then the sounds queue hold, as the two threads would.
    void settle() {
        // The main queue runs first, so work it posts to the sounds queue runs in the same settle.
        mainQueue_->flush(*clock_);
        soundsQueue_->drain();
    }

    Sound effect(std::string path = "click.m4a") {
        return Sound{std::move(path), SoundType::fx, 1.0f, false};
    }
    // Looping music at 0.8 volume.
    Sound music() { return Sound{"theme.m4a", SoundType::music, 0.8f, true}; }

    testsupport::TemporaryFolder folder_;
    // Declared after folder_, whose path it uses; clock_ likewise comes before mainQueue_, which
    // is built from it.
    std::shared_ptr<Settings> settings_ = std::make_shared<Settings>(
        std::make_shared<foundation::UserDefaults>(folder_.path() / "defaults.json"));
    std::shared_ptr<foundation::ManualClock> clock_ = std::make_shared<foundation::ManualClock>();
    std::shared_ptr<foundation::MainQueue> mainQueue_ = std::make_shared<foundation::MainQueue>(clock_);
    std::shared_ptr<foundation::ManualQueue> soundsQueue_ = std::make_shared<foundation::ManualQueue>();
    foundation::NotificationCenter center_;
    std::shared_ptr<RecordingSession> session_ = std::make_shared<RecordingSession>();
    std::vector<std::shared_ptr<FakePlayer>> made_;
    std::shared_ptr<SoundsService> service_;
    std::vector<std::string> assertions_;
    foundation::ScopedReplacement<fundrel::AssertionHandler> handler_{
        fundrel::assertionHandlerSlot(),
        [this](const fundrel::AssertionFailure& failure) { assertions_.push_back(failure.message); }};
};

TEST_F(SoundsServiceTest, AnEffectPlaysOnceAtItsVolumeOnTheSoundsQueue) {
    service_->playSound(effect());
    ASSERT_EQ(made_.size(), 1u);
    EXPECT_EQ(made_[0]->path, "click.m4a");
    // A non-looping effect gets zero loops and its own volume before anything plays.
    EXPECT_EQ(made_[0]->loops, 0);
    EXPECT_FLOAT_EQ(made_[0]->currentVolume, 1.0f);
    EXPECT_TRUE(made_[0]->calls.empty());  // transport waits for the sounds queue

    soundsQueue_->drain();
    EXPECT_EQ(made_[0]->calls, std::vector<std::string>{"play"});
    EXPECT_EQ(service_->players().size(), 1u);
}

TEST_F(SoundsServiceTest, EffectsSwitchedOffMakeNoPlayer) {
    settings_->soundFxOn = false;
    service_->playSound(effect());
    settle();
    // With effects off, not even a player is made.
    EXPECT_TRUE(made_.empty());
    EXPECT_TRUE(service_->players().empty());
}

TEST_F(SoundsServiceTest, MusicSwitchedOffGetsASilentPlayerThatTheSwitchStarts) {
    service_->setup();
    settings_->musicOn = false;
    settle();
    service_->playSound(music());
    settle();
    ASSERT_EQ(made_.size(), 1u);
    // The looping sound gets -1 loops, and the player is made but not played while music is off.
    EXPECT_EQ(made_[0]->loops, -1);
    EXPECT_FLOAT_EQ(made_[0]->currentVolume, 0.8f);
    EXPECT_FALSE(made_[0]->playing);

    settings_->musicOn = true;
    settle();
    // Switching music on plays the silent player, which was never paused or stopped.
    EXPECT_EQ(made_[0]->calls, std::vector<std::string>{"play"});
}

TEST_F(SoundsServiceTest, AnEffectSwitchedOffPausesAndResumesWhereItWas) {
    service_->setup();
    settle();
    service_->playSound(effect());
    settle();
    settings_->soundFxOn = false;
    settle();
    EXPECT_EQ(service_->players().size(), 1u);
    settings_->soundFxOn = true;
    settle();
    // Switching effects off pauses rather than stops, so the player stays in the list and resumes.
    EXPECT_EQ(made_[0]->calls, (std::vector<std::string>{"play", "pause", "play"}));
}

TEST_F(SoundsServiceTest, InterruptionsPauseEverythingAndResumeWhatIsSwitchedOn) {
    service_->setup();
    settle();
    service_->playSound(effect());
    service_->playSound(music());
    // made_[0] is the effect and made_[1] the music, in the order they were played.
    settle();
    settings_->musicOn = false;
    settle();
    // Clearing the logs leaves only what the interruption causes.
    for (auto& player : made_) player->calls.clear();

    session_->postInterruption(media::AudioSession::InterruptionType::began);
    settle();
    // Every player is paused, even the music that was already paused.
    EXPECT_EQ(made_[0]->calls, std::vector<std::string>{"pause"});
    EXPECT_EQ(made_[1]->calls, std::vector<std::string>{"pause"});

    session_->postInterruption(media::AudioSession::InterruptionType::ended);
    settle();
    EXPECT_EQ(made_[0]->calls, (std::vector<std::string>{"pause", "play"}));
    // Only the effect resumes, since music is still switched off; both players stay in the list.
    EXPECT_EQ(made_[1]->calls, std::vector<std::string>{"pause"});
    EXPECT_EQ(service_->players().size(), 2u);
}

TEST_F(SoundsServiceTest, InterruptionsWithoutAReadableTypeDoNothing) {
    service_->setup();
    settle();
    service_->playSound(effect());
    settle();
    made_[0]->calls.clear();
    using UserInfo = foundation::Notification::UserInfo;
    const std::string key = media::AudioSession::interruptionTypeKey;
    // A missing or empty user info, another key, and values that are not numbers, even the word
    // began, are all expected to be ignored.
    for (const auto& info : std::vector<std::optional<UserInfo>>{
             std::nullopt, UserInfo{}, UserInfo{{"other", "1"}}, UserInfo{{key, "began"}},
             UserInfo{{key, ""}}, UserInfo{{key, "1x"}}, UserInfo{{key, "nan"}}}) {
        session_->postInterruption(info);
    }
    settle();
    EXPECT_TRUE(made_[0]->calls.empty());

    // The numeric text "1.0" pauses the effect, as the began interruption did in the previous
    // test.
    session_->postInterruption(UserInfo{{key, "1.0"}});
    settle();
    EXPECT_EQ(made_[0]->calls, std::vector<std::string>{"pause"});
}

TEST_F(SoundsServiceTest, StopTakesEveryPlayerOfAnEqualSound) {
    service_->stopSound(effect());  // nothing plays it: nothing happens
    service_->playSound(effect());
    service_->playSound(effect());
    service_->playSound(effect("other.m4a"));
    settle();
    EXPECT_EQ(made_.size(), 3u);  // the same effect twice plays over itself

    service_->stopSound(effect());
    settle();
    EXPECT_EQ(made_[0]->calls, (std::vector<std::string>{"play", "stop"}));
    EXPECT_EQ(made_[1]->calls, (std::vector<std::string>{"play", "stop"}));
    // Each stopped player is left with no live delegate, so a later finish from it reaches
    // nothing.
    EXPECT_TRUE(made_[0]->delegate.expired());
    ASSERT_EQ(service_->players().size(), 1u);
    // The player of the other path is untouched.
    EXPECT_EQ(service_->players()[0].first, made_[2]);
}

TEST_F(SoundsServiceTest, PlayingVolumeScalesEachSoundsOwnVolumeWithAHalfSecondFade) {
    service_->playSound(effect());
    service_->playSound(Sound{"quiet.m4a", SoundType::fx, 0.5f, false});
    settle();
    service_->setPlayingVolume(0.5f);
    service_->setPlayingVolume(2.0f);
    settle();
    // Each target is the playing volume times the sound's own volume: 0.5 × 1.0 = 0.5 and 2.0 ×
    // 1.0 = 2.0, with no clamp above 1, and always a 0.5 fade.
    EXPECT_EQ(made_[0]->calls,
              (std::vector<std::string>{"play", "fade 0.500000 0.500000", "fade 2.000000 0.500000"}));
    // For the quiet sound, 0.5 × 0.5 = 0.25 and 2.0 × 0.5 = 1.0.
    EXPECT_EQ(made_[1]->calls,
              (std::vector<std::string>{"play", "fade 0.250000 0.500000", "fade 1.000000 0.500000"}));
}

TEST_F(SoundsServiceTest, AFinishedSoundLeavesThePlayers) {
    service_->playSound(effect());
    settle();
    made_[0]->finish();
    settle();
    EXPECT_TRUE(service_->players().empty());
    EXPECT_TRUE(made_[0]->delegate.expired());
    // A finished player is also stopped, and its delegate is dropped.
    EXPECT_EQ(made_[0]->calls, (std::vector<std::string>{"play", "stop"}));

    service_->stopSound(effect());
    service_->setPlayingVolume(0.1f);
    settle();
    // Once removed, the player gets no further calls from stop or from volume changes.
    EXPECT_EQ(made_[0]->calls.size(), 2u);
}

TEST_F(SoundsServiceTest, AFinishReportedOnAnotherThreadIsHandledOnTheMainQueue) {
    service_->playSound(effect());
    settle();  // the test thread now runs the main queue
    std::thread([&] { made_[0]->finish(); }).join();
    // The finish from the other thread is not handled until the main queue runs.
    EXPECT_EQ(service_->players().size(), 1u);
    settle();
    EXPECT_TRUE(service_->players().empty());
}

TEST_F(SoundsServiceTest, APlayerThatCannotBeMadeIsReportedAndSkipped) {
    service_->playSound(effect("broken.m4a"));
    settle();
    // The factory's throw becomes one assertion with this message.
    EXPECT_EQ(assertions_, std::vector<std::string>{"failed to create audio player"});
    EXPECT_TRUE(service_->players().empty());
}

TEST_F(SoundsServiceTest, SetupConfiguresTheSessionAndAgainOnEachActivation) {
    service_->setup();
    EXPECT_EQ(session_->calls, (std::vector<std::string>{"category ambient", "active"}));
    EXPECT_EQ(session_->category(), media::AudioSession::Category::ambient);
    EXPECT_TRUE(session_->isActive());

    center_.post(foundation::applicationDidBecomeActiveNotification);
    // The activation, posted on the fixture's own centre, runs the category and activation calls
    // again at once, with no settle needed.
    EXPECT_EQ(session_->calls.size(), 4u);
}

TEST_F(SoundsServiceTest, SessionErrorsAreSwallowedAndAFailedCategorySkipsActivation) {
    session_->failCategory = true;
    service_->setup();
    // A refused category skips activation.
    EXPECT_EQ(session_->calls, std::vector<std::string>{"category ambient"});
    session_->failCategory = false;
    session_->failActive = true;
    center_.post(foundation::applicationDidBecomeActiveNotification);
    // The failed activation is swallowed, and sounds are still made afterwards.
    EXPECT_EQ(session_->calls, (std::vector<std::string>{"category ambient", "category ambient", "active"}));
    service_->playSound(effect());
    settle();
    EXPECT_EQ(made_.size(), 1u);
}

TEST(Sound, EqualityAndHashingTakeAllFourFields) {
    Sound a{"click.m4a", SoundType::fx, 1.0f, false};
    EXPECT_EQ(a, (Sound{"click.m4a", SoundType::fx, 1.0f, false}));
    EXPECT_NE(a, (Sound{"clack.m4a", SoundType::fx, 1.0f, false}));
    EXPECT_NE(a, (Sound{"click.m4a", SoundType::music, 1.0f, false}));
    EXPECT_NE(a, (Sound{"click.m4a", SoundType::fx, 0.5f, false}));
    EXPECT_NE(a, (Sound{"click.m4a", SoundType::fx, 1.0f, true}));

    // +0 and -0 compare equal as floats, and the hash is expected to agree with that equality.
    Sound positiveZero{"click.m4a", SoundType::fx, 0.0f, false};
    Sound negativeZero{"click.m4a", SoundType::fx, -0.0f, false};
    EXPECT_EQ(positiveZero, negativeZero);
    EXPECT_EQ(positiveZero.hash(), negativeZero.hash());
}

}  // namespace
}  // namespace vistrel
