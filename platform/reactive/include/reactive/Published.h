#pragma once

#include <functional>
#include <memory>

#include "reactive/AnyPublisher.h"
#include "reactive/SubjectCore.h"

namespace reactive {

// A published property. Every assignment stores the value first, then notifies the subscribers
// synchronously in subscription order, equal values included. Subscribing delivers the current
// value at once. An optional `didSet` hook runs after the store and before the notification
// (persistent properties write themselves there).
//
// The value is owned by the main thread; read and assign it there.
template <class T>
class Published {
public:
    explicit Published(T initial, std::function<void(const T&)> didSet = nullptr)
        : state_(std::make_shared<State>(std::move(initial))), didSet_(std::move(didSet)) {}
    Published(const Published&) = delete;
    Published& operator=(const Published&) = delete;

    const T& value() const { return state_->value; }
    const T& operator*() const { return state_->value; }
    const T* operator->() const { return &state_->value; }
    operator const T&() const { return state_->value; }

    void set(T value) {
        state_->value = std::move(value);
        if (didSet_) didSet_(state_->value);
        T delivered = state_->value;  // a subscriber may assign again while we deliver
        state_->core->send(delivered);
    }
    Published& operator=(T value) {
        set(std::move(value));
        return *this;
    }

    AnyPublisher<T> publisher() const {
        auto state = state_;
        return AnyPublisher<T>([state](Subscriber<T> subscriber) {
            T current = state->value;
            auto subscriberCopy = subscriber;
            auto cancellable = state->core->add(std::move(subscriber));
            subscriberCopy(current);
            return cancellable;
        });
    }

protected:
    // Takes a value from where `didSet` would store it (the store changed underneath): subscribers
    // hear of it as of any assignment, and `didSet` does not run.
    void receive(T value) {
        state_->value = std::move(value);
        T delivered = state_->value;
        state_->core->send(delivered);
    }

private:
    struct State {
        explicit State(T initial) : value(std::move(initial)) {}
        T value;
        std::shared_ptr<detail::SubjectCore<T>> core = std::make_shared<detail::SubjectCore<T>>();
    };
    std::shared_ptr<State> state_;
    std::function<void(const T&)> didSet_;
};

}  // namespace reactive
