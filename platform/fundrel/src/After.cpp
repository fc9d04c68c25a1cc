/*
 * Schedules block to run once on the main queue after the given number of seconds.
 */
#include "fundrel/After.h"

#include "foundation/MainQueue.h"

namespace fundrel {

void after(double seconds, std::function<void()> block) {
    foundation::MainQueue::main()->after(seconds, std::move(block));
}

}  // namespace fundrel
