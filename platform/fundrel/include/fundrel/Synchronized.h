#pragma once

#include <utility>

#include "fundrel/ObjectLock.h"

namespace fundrel {

// Runs `body` holding the recursive lock tied to `object` and returns what it returns. Nested
// calls on the same object from the same thread go through; other threads wait.
template <class Body>
decltype(auto) synchronized(const void* object, Body&& body) {
    ObjectLock lock(object);
    return std::forward<Body>(body)();
}

}  // namespace fundrel
