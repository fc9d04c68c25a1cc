#pragma once

#include <map>
#include <string>

namespace services {

// Firebase Analytics as the app calls it: one class-level event logging operation.
class FirebaseAnalytics {
public:
    virtual ~FirebaseAnalytics() = default;
    virtual void logEvent(const std::string& name, const std::map<std::string, std::string>& parameters) = 0;
};

}  // namespace services
