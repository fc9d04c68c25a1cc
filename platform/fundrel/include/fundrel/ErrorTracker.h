#pragma once

#include <memory>

#include "foundation/Replaceable.h"
#include "fundrel/Error.h"

namespace fundrel {

// Receives the errors that the application reports (the analytics pipeline, once started).
class ErrorTracker {
public:
    virtual ~ErrorTracker() = default;
    virtual void track(const Error& error) = 0;

    // Start-up puts the process's tracker here.
    static foundation::Replaceable<std::shared_ptr<ErrorTracker>>& slot();
};

// The process's error tracker; none until start-up installs one (and none under unit tests).
std::shared_ptr<ErrorTracker> errorTracker();

}  // namespace fundrel
