/*
 * Delivers named notifications to subscribers through one subject per name. The map of subjects
 * sits in a shared state that publishers also capture, so a subscription keeps the state alive. A
 * subject is created only when someone subscribes; posting never creates one.
 */
#include "foundation/NotificationCenter.h"

#include <map>
#include <mutex>
#include <utility>

#include "reactive/PassthroughSubject.h"

namespace foundation {

struct NotificationCenter::State {
    std::mutex mutex;
    std::map<std::string, std::shared_ptr<reactive::PassthroughSubject<Notification>>, std::less<>> subjects;

    // Only subscribing passes create=true. This file never removes an entry, so a name keeps its
    // subject once any subscription has made it.
    std::shared_ptr<reactive::PassthroughSubject<Notification>> subject(std::string_view name, bool create) {
        std::lock_guard lock(mutex);
        auto it = subjects.find(name);
        if (it != subjects.end()) return it->second;
        // A post to a name that no one has ever subscribed to is dropped here.
        if (!create) return nullptr;
        auto made = std::make_shared<reactive::PassthroughSubject<Notification>>();
        subjects.emplace(std::string(name), made);
        return made;
    }
};

NotificationCenter::NotificationCenter() : state_(std::make_shared<State>()) {}

NotificationCenter::~NotificationCenter() = default;

NotificationCenter& NotificationCenter::defaultCenter() {
    static NotificationCenter center;
    return center;
}

void NotificationCenter::post(std::string_view name, std::optional<Notification::UserInfo> userInfo) {
    // Delivery runs outside the lock, so observers may post, subscribe or cancel from inside it.
    if (auto subject = state_->subject(name, false)) {
        subject->send(Notification{std::string(name), std::move(userInfo)});
    }
}

reactive::AnyPublisher<Notification> NotificationCenter::publisher(std::string_view name) const {
    return reactive::AnyPublisher<Notification>(
        [state = state_, name = std::string(name)](reactive::Subscriber<Notification> subscriber) {
            return state->subject(name, true)->publisher().subscribe(std::move(subscriber));
        });
}

}  // namespace foundation
