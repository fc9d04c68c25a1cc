#pragma once

#include <memory>

#include "foundation/MainQueue.h"
#include "foundation/ManualClock.h"

// Puts a main queue on a manual clock in place for the life of the object, and the process's
// default back afterwards.
class ManualMainQueue {
public:
    ManualMainQueue() { foundation::MainQueue::setMain(queue); }
    ~ManualMainQueue() { foundation::MainQueue::setMain(nullptr); }
    ManualMainQueue(const ManualMainQueue&) = delete;
    ManualMainQueue& operator=(const ManualMainQueue&) = delete;

    void flush() { queue->flush(*clock); }

    std::shared_ptr<foundation::ManualClock> clock = std::make_shared<foundation::ManualClock>();
    std::shared_ptr<foundation::MainQueue> queue = std::make_shared<foundation::MainQueue>(clock);
};
