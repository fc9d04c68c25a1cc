#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/Notification.h"
#include "reactive/AnyPublisher.h"

namespace foundation {

// Broadcasts named notifications within the process. A post reaches, synchronously and on the
// posting thread, every subscriber of that name at that moment, in subscription order. Observers
// may subscribe or cancel while a post is being delivered.
class NotificationCenter {
public:
    NotificationCenter();
    ~NotificationCenter();
    NotificationCenter(const NotificationCenter&) = delete;
    NotificationCenter& operator=(const NotificationCenter&) = delete;

    // The process's centre.
    static NotificationCenter& defaultCenter();

    void post(std::string_view name, std::optional<Notification::UserInfo> userInfo = std::nullopt);
    // The notifications posted under `name` after each subscription starts; never finishes.
    reactive::AnyPublisher<Notification> publisher(std::string_view name) const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace foundation
