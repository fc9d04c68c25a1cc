/*
 * Wraps a mutex-guarded latest value and a SubjectCore subscriber list. send stores the value and
 * then broadcasts it, and each new subscription is seeded with the stored value.
 */
#pragma once

#include <memory>
#include <mutex>

#include "reactive/AnyPublisher.h"
#include "reactive/SubjectCore.h"

namespace reactive {

// Holds the latest value; a new subscriber receives it at once, then every value sent afterwards.
template <class T>
class CurrentValueSubject {
public:
    explicit CurrentValueSubject(T initial) : state_(std::make_shared<State>(std::move(initial))) {}

    T value() const {
        std::lock_guard lock(state_->mutex);
        return state_->value;
    }

    // The lock is released before broadcasting, so a subscriber may call value() without blocking
    // on the same mutex.
    void send(const T& value) {
        {
            std::lock_guard lock(state_->mutex);
            state_->value = value;
        }
        state_->core->send(value);
    }
    void sendCompletion() { state_->core->finish(); }

    AnyPublisher<T> publisher() const {
        auto state = state_;
        return AnyPublisher<T>([state](Subscriber<T> subscriber) {
            T current = [&] {
                std::lock_guard lock(state->mutex);
                return state->value;
            }();
            // The copy is needed because the original is moved into the core.
            auto subscriberCopy = subscriber;
            auto cancellable = state->core->add(std::move(subscriber));
            // add returns an empty cancellable when the subject has already completed; that
            // subscriber gets only the completion, not the stored value.
            if (cancellable) subscriberCopy(current);
            return cancellable;
        });
    }
    AnyPublisher<T> eraseToAnyPublisher() const { return publisher(); }

private:
    struct State {
        explicit State(T initial) : value(std::move(initial)) {}
        mutable std::mutex mutex;
        T value;
        // Kept in a shared_ptr because SubjectCore calls shared_from_this in add.
        std::shared_ptr<detail::SubjectCore<T>> core = std::make_shared<detail::SubjectCore<T>>();
    };
    std::shared_ptr<State> state_;
};

}  // namespace reactive
