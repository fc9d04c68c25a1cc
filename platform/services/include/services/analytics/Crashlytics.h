#pragma once

#include "fundrel/Error.h"

namespace services {

// Crashlytics error recording on its shared instance.
class Crashlytics {
public:
    virtual ~Crashlytics() = default;
    virtual void record(const fundrel::Error& error) = 0;
};

}  // namespace services
