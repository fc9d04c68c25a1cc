#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/MainQueue.h"
#include "foundation/Notification.h"
#include "foundation/NotificationCenter.h"
#include "media/AudioPlayer.h"
#include "media/AudioSession.h"
#include "reactive/AnyCancellable.h"
#include "reactive/Scheduler.h"
#include "world/Settings.h"
#include "world/Sound.h"

namespace vistrel {

// Plays the sounds: one player per started sound, following the music and effects switches and
// the audio session's interruptions. Players are made, kept and dropped on the main thread; all
// their transport (play, pause, stop, volume fades) runs on the serial sounds queue, in order.
class SoundsService final : public media::AudioPlayerDelegate,
                            public std::enable_shared_from_this<SoundsService> {
public:
    // Makes a player for a file; throws when it cannot.
    using PlayerFactory = std::function<std::shared_ptr<media::AudioPlayer>(const std::string& path)>;

    struct Dependencies {
        std::shared_ptr<reactive::Scheduler> soundsQueue;  // serial
        std::shared_ptr<foundation::MainQueue> mainQueue;
        std::shared_ptr<Settings> settings;  // the application's settings
        foundation::NotificationCenter* notificationCenter = nullptr;
        PlayerFactory makePlayer;
    };

    static std::shared_ptr<SoundsService> make(std::shared_ptr<media::AudioSession> session,
                                               Dependencies dependencies);
    // The application's service: the shared audio session, the "sounds-queue" serial queue, the
    // main queue, the given settings, players on the shared audio output.
    static std::shared_ptr<SoundsService> live(std::shared_ptr<Settings> settings);

    void setup();
    void configureSession();
    void sessionInterruption(const foundation::Notification& notification);

    void playSound(const Sound& sound);
    void stopSound(const Sound& sound);
    void setPlayingVolume(float level);

    void applySwitches();
    void pauseAll();
    bool isEnabled(SoundType type) const;

    void audioPlayerDidFinishPlaying(media::AudioPlayer& player, bool successfully) override;

    // The players of the started sounds, oldest first.
    const std::vector<std::pair<std::shared_ptr<media::AudioPlayer>, Sound>>& players() const {
        return players_;
    }

private:
    SoundsService(std::shared_ptr<media::AudioSession> session, Dependencies dependencies)
        : dependencies_(std::move(dependencies)), session_(std::move(session)) {}

    void finished(media::AudioPlayer& player);
    // Enqueues the step that brings a player in line with its switch.
    void enqueueSwitch(const std::shared_ptr<media::AudioPlayer>& player, bool enabled);

    Dependencies dependencies_;
    std::vector<std::pair<std::shared_ptr<media::AudioPlayer>, Sound>> players_;
    std::shared_ptr<media::AudioSession> session_;
    // Written only by setup(), on the main thread, like the players: no lock. Last, so the
    // subscriptions end before anything they reach goes.
    reactive::CancellableSet subscriptions_;
};

}  // namespace vistrel
