/*
 * Keeps the process's error tracker in a function-local static slot, which is created on first use
 * and read by errorTracker().
 */
#include "fundrel/ErrorTracker.h"

namespace fundrel {

foundation::Replaceable<std::shared_ptr<ErrorTracker>>& ErrorTracker::slot() {
    static foundation::Replaceable<std::shared_ptr<ErrorTracker>> tracker;
    return tracker;
}

std::shared_ptr<ErrorTracker> errorTracker() {
    return ErrorTracker::slot().current();
}

}  // namespace fundrel
