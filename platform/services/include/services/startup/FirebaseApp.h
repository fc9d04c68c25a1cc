#pragma once

namespace services {

// The Firebase core SDK: its class-level configuration at start-up.
class FirebaseApp {
public:
    virtual ~FirebaseApp() = default;
    virtual void configure() = 0;
};

}  // namespace services
