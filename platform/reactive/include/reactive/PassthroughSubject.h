#pragma once

#include <memory>

#include "reactive/AnyPublisher.h"
#include "reactive/SubjectCore.h"

namespace reactive {

// Broadcasts each sent value to the subscribers of that moment; keeps no value.
template <class T>
class PassthroughSubject {
public:
    void send(const T& value) { core_->send(value); }
    void sendCompletion() { core_->finish(); }

    AnyPublisher<T> publisher() const {
        auto core = core_;
        return AnyPublisher<T>([core](Subscriber<T> subscriber) { return core->add(std::move(subscriber)); });
    }
    AnyPublisher<T> eraseToAnyPublisher() const { return publisher(); }

private:
    std::shared_ptr<detail::SubjectCore<T>> core_ = std::make_shared<detail::SubjectCore<T>>();
};

}  // namespace reactive
