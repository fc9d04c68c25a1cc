#pragma once

#include <memory>
#include <type_traits>
#include <utility>

namespace ui {

template <class T, class... Args>
std::shared_ptr<T> make(Args&&... args);

// The pass key of two-phase creation: only ui::make<T>() can create one. A class whose setup hook
// must run takes it as the first parameter of each of its constructors (and a subclass passes on
// the one it was given), so that no other way of building it compiles: std::make_shared, new and
// a plain object all lack the key.
class MakeKey {
    MakeKey() = default;
    template <class T, class... Args>
    friend std::shared_ptr<T> make(Args&&... args);
};

// Two-phase creation: constructs the object in a shared pointer, handing it the pass key when it
// asks for one, then runs its didConstruct() hook, where virtual calls reach the most derived class
// and shared_from_this() works. Views whose setup hook must run, and every view controller (the
// base's constructor takes the key), can be made only this way.
template <class T, class... Args>
std::shared_ptr<T> make(Args&&... args) {
    std::shared_ptr<T> object;
    if constexpr (std::is_constructible_v<T, MakeKey, Args&&...>)
        object = std::make_shared<T>(MakeKey{}, std::forward<Args>(args)...);
    else
        object = std::make_shared<T>(std::forward<Args>(args)...);
    if constexpr (requires { object->didConstruct(); }) object->didConstruct();
    return object;
}

}  // namespace ui
