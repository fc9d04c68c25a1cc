#include "fundrel/ErrorTracker.h"

#include <mutex>

namespace fundrel {
namespace {

std::mutex& trackerMutex() {
    static std::mutex mutex;
    return mutex;
}

std::shared_ptr<ErrorTracker>& trackerSlot() {
    static std::shared_ptr<ErrorTracker> tracker;
    return tracker;
}

}  // namespace

std::shared_ptr<ErrorTracker> errorTracker() {
    std::lock_guard lock(trackerMutex());
    return trackerSlot();
}

void setErrorTracker(std::shared_ptr<ErrorTracker> tracker) {
    std::lock_guard lock(trackerMutex());
    trackerSlot() = std::move(tracker);
}

}  // namespace fundrel
