#pragma once

#include <functional>

namespace reactive {

// The receiving end of a subscription. Publishers here never fail; a completion only means "finished".
template <class T>
struct Subscriber {
    std::function<void(const T&)> receive;
    std::function<void()> complete;

    void operator()(const T& value) const {
        if (receive) receive(value);
    }
    void finish() const {
        if (complete) complete();
    }
};

}  // namespace reactive
