/*
 * Keeps one process-wide registrar behind a mutex: shared() returns whatever install() last
 * stored, and when the slot is empty it fills it with a desktop registrar whose only effect is to
 * record that registration was asked for.
 */
#include "services/notifications/RemoteNotificationRegistrar.h"

#include <atomic>
#include <mutex>

namespace services {
namespace {

// No push service reaches a desktop: asking to register changes nothing else.
class DesktopRemoteNotificationRegistrar final : public RemoteNotificationRegistrar {
public:
    void registerForRemoteNotifications() override { asked_ = true; }

private:
    std::atomic<bool> asked_ = false;
};

std::mutex& sharedMutex() {
    static std::mutex mutex;
    return mutex;
}

std::shared_ptr<RemoteNotificationRegistrar>& sharedSlot() {
    static std::shared_ptr<RemoteNotificationRegistrar> registrar;
    return registrar;
}

}  // namespace

std::shared_ptr<RemoteNotificationRegistrar> RemoteNotificationRegistrar::shared() {
    std::lock_guard lock(sharedMutex());
    auto& slot = sharedSlot();
    // install(nullptr) empties the slot, so the next shared() call creates a fresh desktop
    // registrar in place of the removed one.
    if (!slot) slot = std::make_shared<DesktopRemoteNotificationRegistrar>();
    return slot;
}

void RemoteNotificationRegistrar::install(std::shared_ptr<RemoteNotificationRegistrar> registrar) {
    std::lock_guard lock(sharedMutex());
    sharedSlot() = std::move(registrar);
}

}  // namespace services
