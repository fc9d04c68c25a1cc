#pragma once

#include <functional>

namespace fundrel {

// Runs `block` once on the main queue after `seconds`; blocks with equal delays run in the order
// they were scheduled, and even a zero delay runs later, never inline.
void after(double seconds, std::function<void()> block);

}  // namespace fundrel
