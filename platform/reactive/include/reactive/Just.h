#pragma once

#include "reactive/AnyPublisher.h"

namespace reactive {

// Emits one value, then finishes.
template <class T>
AnyPublisher<T> Just(T value) {
    return AnyPublisher<T>([value = std::move(value)](Subscriber<T> subscriber) {
        subscriber(value);
        subscriber.finish();
        return AnyCancellable();
    });
}

}  // namespace reactive
