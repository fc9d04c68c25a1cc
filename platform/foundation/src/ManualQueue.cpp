/*
 * Holds scheduled blocks until drain runs them, in the order they were scheduled, on the calling
 * thread. drain keeps going until no block is left, including blocks scheduled by blocks it ran.
 */
#include "foundation/ManualQueue.h"

namespace foundation {

void ManualQueue::schedule(std::function<void()> block) {
    std::lock_guard lock(mutex_);
    blocks_.push_back(std::move(block));
}

std::size_t ManualQueue::drain() {
    std::size_t ran = 0;
    for (;;) {
        std::vector<std::function<void()>> batch;
        {
            std::lock_guard lock(mutex_);
            // Swapping the list out under the lock lets the batch run unlocked; blocks it
            // schedules land in the next batch.
            batch.swap(blocks_);
        }
        if (batch.empty()) return ran;
        for (auto& block : batch) {
            block();
            ++ran;
        }
    }
}

std::size_t ManualQueue::pending() const {
    std::lock_guard lock(mutex_);
    return blocks_.size();
}

}  // namespace foundation
