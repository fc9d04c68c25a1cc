#pragma once

#include <memory>

#include "foundation/MainQueue.h"
#include "foundation/ManualClock.h"
#include "foundation/ScopedReplacement.h"

namespace testsupport {

// Puts a main queue on a manual clock in place for the life of the object, and the process's
// previous one back afterwards.
class ManualMainQueue {
public:
    void flush() { queue->flush(*clock); }

    std::shared_ptr<foundation::ManualClock> clock = std::make_shared<foundation::ManualClock>();
    std::shared_ptr<foundation::MainQueue> queue = std::make_shared<foundation::MainQueue>(clock);

private:
    foundation::ScopedReplacement<std::shared_ptr<foundation::MainQueue>> installed_{
        foundation::MainQueue::slot(), queue};
};

}  // namespace testsupport
