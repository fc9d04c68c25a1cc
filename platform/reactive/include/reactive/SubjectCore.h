/*
 * Keeps a mutex-guarded list of shared entries, each a subscriber with an active flag. send
 * delivers to a copy of the list. finish swaps the list out once and finishes each entry that is
 * still active. Each add returns a cancellable that clears its entry's flag and removes the entry.
 * After finish, every later add finishes its subscriber at once and returns an empty cancellable.
 */
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

#include "reactive/AnyCancellable.h"
#include "reactive/Subscriber.h"

namespace reactive::detail {

// The subscriber list shared by subjects and published properties. Delivery walks a snapshot, so
// subscribing or cancelling from inside a callback is safe: a subscriber cancelled mid-delivery gets
// nothing more, one added mid-delivery starts with the next value.
template <class T>
class SubjectCore : public std::enable_shared_from_this<SubjectCore<T>> {
public:
    AnyCancellable add(Subscriber<T> subscriber) {
        auto entry = std::make_shared<Entry>(std::move(subscriber));
        {
            std::lock_guard lock(mutex_);
            if (completed_) {
                entry->subscriber.finish();
                return {};
            }
            entries_.push_back(entry);
        }
        // Weak references only: the cancellable keeps neither the core nor the entry alive, so a
        // subscription may outlive its subject.
        std::weak_ptr<SubjectCore> weakSelf = this->shared_from_this();
        std::weak_ptr<Entry> weakEntry = entry;
        return AnyCancellable([weakSelf, weakEntry] {
            auto self = weakSelf.lock();
            auto entry = weakEntry.lock();
            // The entry is gone once finish has dropped it or the core has been destroyed;
            // cancelling is then a no-op.
            if (!entry) return;
            entry->active = false;
            if (self) self->remove(entry);
        });
    }

    void send(const T& value) {
        for (const auto& entry : snapshot()) {
            if (entry->active) entry->subscriber(value);
        }
    }

    void finish() {
        std::vector<std::shared_ptr<Entry>> entries;
        {
            std::lock_guard lock(mutex_);
            if (completed_) return;
            completed_ = true;
            entries.swap(entries_);
        }
        for (const auto& entry : entries) {
            // exchange skips entries already cancelled and prevents a second finish.
            if (entry->active.exchange(false)) entry->subscriber.finish();
        }
    }

private:
    struct Entry {
        explicit Entry(Subscriber<T> s) : subscriber(std::move(s)) {}
        Subscriber<T> subscriber;
        std::atomic<bool> active{true};
    };

    std::vector<std::shared_ptr<Entry>> snapshot() const {
        std::lock_guard lock(mutex_);
        return entries_;
    }

    void remove(const std::shared_ptr<Entry>& entry) {
        std::lock_guard lock(mutex_);
        std::erase(entries_, entry);
    }

    mutable std::mutex mutex_;
    std::vector<std::shared_ptr<Entry>> entries_;
    bool completed_ = false;
};

}  // namespace reactive::detail
