#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace services {

// Crashlytics error recording on its shared instance. An error is its domain, its code and its
// descriptive entries.
class Crashlytics {
public:
    virtual ~Crashlytics() = default;
    virtual void record(const std::string& domain, std::int64_t code,
                        const std::map<std::string, std::string>& userInfo) = 0;
};

}  // namespace services
