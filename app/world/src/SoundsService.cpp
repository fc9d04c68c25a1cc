/*
 * Implements the sounds service. setup subscribes to app activation, which reconfigures the
 * session, and to session interruptions, which pause all players or re-apply the switches. It also
 * subscribes to the music and effects switches and configures the session once. playSound makes
 * one player per call and records it with its sound; stopSound, finishing and the switches act on
 * that list. Every transport step is scheduled on the sounds queue, so steps run in the order the
 * main thread issued them.
 */
#include "SoundsService.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "foundation/ApplicationNotifications.h"
#include "foundation/SerialQueue.h"
#include "fundrel/Assertions.h"
#include "media/MixerAudioPlayer.h"
#include "reactive/CombineLatest.h"
#include "support/BindWeak.h"

namespace vistrel {
namespace {

// Fade duration passed with every volume change made by setPlayingVolume.
constexpr double kFadeDuration = 0.5;

// The interruption type as the number the notification carries; nothing when it is not a number.
std::optional<double> interruptionType(const foundation::Notification& notification) {
    if (!notification.userInfo) return std::nullopt;
    auto found = notification.userInfo->find(media::AudioSession::interruptionTypeKey);
    if (found == notification.userInfo->end()) return std::nullopt;
    const std::string& text = found->second;
    double value = 0;
    // The whole text must be a number: e.g. "1" gives 1, while "1x" or an empty text give nothing.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // NaN is rejected so the range test in sessionInterruption never sees it.
    if (error != std::errc() || end != text.data() + text.size() || std::isnan(value)) return std::nullopt;
    return value;
}

}  // namespace

std::shared_ptr<SoundsService> SoundsService::make(std::shared_ptr<media::AudioSession> session,
                                                   Dependencies dependencies) {
    return std::shared_ptr<SoundsService>(new SoundsService(std::move(session), std::move(dependencies)));
}

std::shared_ptr<SoundsService> SoundsService::live(std::shared_ptr<Settings> settings) {
    return make(media::AudioSession::sharedInstance(),
                Dependencies{
                    std::make_shared<foundation::SerialQueue>("sounds-queue"),
                    foundation::MainQueue::main(),
                    std::move(settings),
                    &foundation::NotificationCenter::defaultCenter(),
                    [](const std::string& path) -> std::shared_ptr<media::AudioPlayer> {
                        return media::MixerAudioPlayer::make(path);
                    },
                });
}

void SoundsService::setup() {
    // Every subscription holds the service weakly, so none of them keeps it alive.
    auto self = weak_from_this();
    bindWeak(dependencies_.notificationCenter->publisher(foundation::applicationDidBecomeActiveNotification),
             self, &SoundsService::configureSession)
        .store(subscriptions_);
    bindWeak(session_->interruptions(), self, &SoundsService::sessionInterruption).store(subscriptions_);
    const auto& settings = dependencies_.settings;
    // The pair's values are not used: applySwitches() reads both preferences afresh, after the hop
    // to the main queue, so it always sees the value just stored.
    bindWeak(reactive::combineLatest(settings->musicOn.publisher(), settings->soundFxOn.publisher())
                 .receiveOn(dependencies_.mainQueue),
             self, &SoundsService::applySwitches)
        .store(subscriptions_);
    // Runs once now, not only on the next activation notification.
    configureSession();
}

void SoundsService::configureSession() {
    try {
        session_->setCategory(media::AudioSession::Category::ambient, media::AudioSession::Mode::standard);
        session_->setActive(true);
    } catch (const std::exception&) {
        // Without a session the sounds still play where the desktop lets them; nothing to report.
    }
}

void SoundsService::sessionInterruption(const foundation::Notification& notification) {
    auto type = interruptionType(notification);
    if (!type) return;
    // The unsigned value of the number: 1 is the start of an interruption, anything else its end.
    if (*type >= 1 && *type < 2) {
        pauseAll();
    } else {
        applySwitches();
    }
}

bool SoundsService::isEnabled(SoundType type) const {
    const auto& settings = dependencies_.settings;
    // Every type other than music follows the effects switch.
    return type == SoundType::music ? settings->musicOn.value() : settings->soundFxOn.value();
}

void SoundsService::enqueueSwitch(const std::shared_ptr<media::AudioPlayer>& player, bool enabled) {
    dependencies_.soundsQueue->schedule([player, enabled] {
        // Checked when the step runs on the queue, not when it is queued, so a switch that ends
        // where the player already is does nothing.
        if (player->isPlaying() == enabled) return;
        if (enabled) {
            player->play();
        } else {
            player->pause();
        }
    });
}

void SoundsService::applySwitches() {
    // Reads the settings afresh for each player; music follows the music switch and everything
    // else follows the effects switch.
    for (const auto& [player, sound] : players_) enqueueSwitch(player, isEnabled(sound.type));
}

void SoundsService::pauseAll() {
    for (const auto& entry : players_) {
        // Pauses regardless of the switches; a later applySwitches brings back only the enabled
        // players.
        dependencies_.soundsQueue->schedule([player = entry.first] { player->pause(); });
    }
}

void SoundsService::playSound(const Sound& sound) {
    // A disabled effect is never created, while music is created paused when its switch is off, so
    // turning music on later starts it.
    if (sound.type == SoundType::fx && !isEnabled(SoundType::fx)) return;
    std::shared_ptr<media::AudioPlayer> player;
    try {
        // A factory that throws and one that returns null are handled alike.
        player = dependencies_.makePlayer(sound.path);
    } catch (const std::exception&) {
        player = nullptr;
    }
    if (!player) {
        fundrel::assertionWrapperFailure("failed to create audio player");
        return;
    }
    // Duplicates are allowed: playing the same sound twice keeps two entries and two players.
    players_.emplace_back(player, sound);
    // -1 loops without end; 0 plays once.
    player->setNumberOfLoops(sound.loops ? -1 : 0);
    // The delegate is held weakly and is how the service hears that a player finished.
    player->setDelegate(weak_from_this());
    player->setVolume(sound.volume);
    enqueueSwitch(player, isEnabled(sound.type));
}

void SoundsService::stopSound(const Sound& sound) {
    std::vector<std::shared_ptr<media::AudioPlayer>> stopped;
    // Removes every entry equal to sound, so all players of that sound stop, not just the newest.
    std::erase_if(players_, [&](const auto& entry) {
        if (entry.second != sound) return false;
        stopped.push_back(entry.first);
        return true;
    });
    for (const auto& player : stopped) {
        // Cleared before the stop so a finish callback from this player no longer reaches the
        // service.
        player->setDelegate({});
        dependencies_.soundsQueue->schedule([player] { player->stop(); });
    }
}

void SoundsService::setPlayingVolume(float level) {
    for (const auto& [player, sound] : players_) {
        dependencies_.soundsQueue->schedule(
            [player = player, volume = sound.volume * level] { player->setVolume(volume, kFadeDuration); });
    }
}

void SoundsService::audioPlayerDidFinishPlaying(media::AudioPlayer& player, bool) {
    // On the main thread the list is handled at once; from any other thread the work hops to the
    // main queue.
    if (dependencies_.mainQueue->isCurrentThread()) {
        finished(player);
        return;
    }
    // Only the main thread touches the players; find this one there, by identity.
    std::weak_ptr<SoundsService> weakSelf = weak_from_this();
    // Only the address is captured, and it is compared, never dereferenced, until found in the
    // list, so a player already removed is simply not found.
    dependencies_.mainQueue->async([weakSelf, identity = &player] {
        auto self = weakSelf.lock();
        if (!self) return;
        for (const auto& entry : self->players_) {
            if (entry.first.get() == identity) return self->finished(*entry.first);
        }
    });
}

void SoundsService::finished(media::AudioPlayer& player) {
    // Cleared even when the player is not in the list.
    player.setDelegate({});
    auto found = std::find_if(players_.begin(), players_.end(),
                              [&](const auto& entry) { return entry.first.get() == &player; });
    if (found == players_.end()) return;
    auto kept = found->first;
    // The entry's shared pointer was copied first so the player lives until its scheduled stop
    // runs.
    players_.erase(found);
    dependencies_.soundsQueue->schedule([kept] { kept->stop(); });
}

}  // namespace vistrel
