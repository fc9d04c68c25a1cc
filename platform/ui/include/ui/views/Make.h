#pragma once

#include <memory>
#include <utility>

namespace ui {

// Two-phase creation: constructs the object in a shared pointer, then runs its didConstruct()
// hook, where virtual calls reach the most derived class and shared_from_this() works. Views and
// controllers whose base runs a setup hook must be made this way.
template <class T, class... Args>
std::shared_ptr<T> make(Args&&... args) {
    auto object = std::make_shared<T>(std::forward<Args>(args)...);
    if constexpr (requires { object->didConstruct(); }) object->didConstruct();
    return object;
}

}  // namespace ui
