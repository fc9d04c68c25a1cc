#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "reactive/AnyCancellable.h"
#include "reactive/AnyPublisher.h"

namespace vistrel {

// Hands each value of `publisher` to `action` on `owner` for as long as the owner lives: the owner
// is held weakly, so the owner may keep the returned subscription without keeping itself alive,
// and a value that arrives once it is gone does nothing. `action` is called as
// action(owner, value), or as action(owner) when it takes no value; a member function fits.
template <class T, class OwnerPointer, class Action>
[[nodiscard]] reactive::AnyCancellable bindWeak(const reactive::AnyPublisher<T>& publisher,
                                                const OwnerPointer& owner, Action action) {
    using Owner = typename OwnerPointer::element_type;
    static_assert(std::is_invocable_v<Action&, Owner&, const T&> || std::is_invocable_v<Action&, Owner&>,
                  "the action takes the owner, and the value or nothing");
    std::weak_ptr<Owner> weak = owner;
    return publisher.sink([weak = std::move(weak), action = std::move(action)](const T& value) mutable {
        auto strong = weak.lock();
        if (!strong) return;
        if constexpr (std::is_invocable_v<Action&, Owner&, const T&>) {
            std::invoke(action, *strong, value);
        } else {
            std::invoke(action, *strong);
        }
    });
}

}  // namespace vistrel
