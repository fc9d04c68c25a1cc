#pragma once

#include <memory>
#include <mutex>
#include <optional>

#include "foundation/Notification.h"
#include "reactive/AnyPublisher.h"
#include "reactive/PassthroughSubject.h"

namespace media {

// How the application's sounds mix with the rest of the desktop. On a desktop the session only
// keeps what it was told; interruptions (a call, an alarm) come from outside and are posted by
// whoever stands in for that outside (tests).
class AudioSession {
public:
    enum class Category { ambient, soloAmbient, playback };
    enum class Mode { standard };

    // The name of an interruption notification, and the user-info key of its type: "1" when the
    // interruption began, "0" when it ended.
    static constexpr const char* interruptionNotification = "AudioSessionInterruption";
    static constexpr const char* interruptionTypeKey = "AudioSessionInterruptionType";
    enum class InterruptionType : unsigned { ended = 0, began = 1 };

    AudioSession() = default;
    virtual ~AudioSession() = default;
    AudioSession(const AudioSession&) = delete;
    AudioSession& operator=(const AudioSession&) = delete;

    static std::shared_ptr<AudioSession> sharedInstance();

    // Each throws AudioError when the change is refused.
    virtual void setCategory(Category category, Mode mode);
    virtual void setActive(bool active);

    Category category() const;
    Mode mode() const;
    bool isActive() const;

    // This session's interruption notifications, as they are posted.
    reactive::AnyPublisher<foundation::Notification> interruptions() const {
        return interruptions_.publisher();
    }
    void postInterruption(std::optional<foundation::Notification::UserInfo> userInfo);
    void postInterruption(InterruptionType type);

private:
    mutable std::mutex mutex_;
    Category category_ = Category::soloAmbient;
    Mode mode_ = Mode::standard;
    bool active_ = false;
    reactive::PassthroughSubject<foundation::Notification> interruptions_;
};

}  // namespace media
