/*
 * Keeps the process-wide audio session category, mode and active flag behind one mutex, and sends
 * interruption notifications on the interruptions_ channel.
 */
#include "media/AudioSession.h"

#include <string>

namespace media {

std::shared_ptr<AudioSession> AudioSession::sharedInstance() {
    // Allocated and never deleted, so the session outlives static destruction of anything that
    // still holds it.
    static auto* session = new std::shared_ptr<AudioSession>(std::make_shared<AudioSession>());
    return *session;
}

void AudioSession::setCategory(Category category, Mode mode) {
    std::lock_guard lock(mutex_);
    category_ = category;
    mode_ = mode;
}

void AudioSession::setActive(bool active) {
    std::lock_guard lock(mutex_);
    active_ = active;
}

AudioSession::Category AudioSession::category() const {
    std::lock_guard lock(mutex_);
    return category_;
}

AudioSession::Mode AudioSession::mode() const {
    std::lock_guard lock(mutex_);
    return mode_;
}

bool AudioSession::isActive() const {
    std::lock_guard lock(mutex_);
    return active_;
}

void AudioSession::postInterruption(std::optional<foundation::Notification::UserInfo> userInfo) {
    interruptions_.send(foundation::Notification{interruptionNotification, std::move(userInfo)});
}

// The type travels as the decimal text of its underlying value under interruptionTypeKey.
void AudioSession::postInterruption(InterruptionType type) {
    postInterruption(foundation::Notification::UserInfo{
        {interruptionTypeKey, std::to_string(static_cast<unsigned>(type))}});
}

}  // namespace media
