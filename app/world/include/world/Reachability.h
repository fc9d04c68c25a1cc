#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "reactive/Scheduler.h"

namespace vistrel {

// A network-reachability notifier: reports the current kind of connection and calls one of its two
// callbacks, on its notification queue, when the network becomes reachable or unreachable.
class Reachability {
public:
    enum class Connection { unavailable, wifi, cellular };
    enum class QualityOfService { background, utility, standard, userInitiated, userInteractive };
    using Callback = std::function<void(Reachability&)>;

    class Error : public std::runtime_error {
    public:
        explicit Error(const std::string& message) : std::runtime_error(message) {}
    };

    virtual ~Reachability() = default;

    virtual Connection connection() const = 0;
    // Throws Error when the notifier cannot start.
    virtual void startNotifier() = 0;
    virtual void stopNotifier() = 0;

    Callback whenReachable;
    Callback whenUnreachable;
};

// Makes a notifier with a quality of service for its own work, an optional target queue and the
// queue its callbacks run on. Throws Reachability::Error when none can be made.
using ReachabilityFactory = std::function<std::shared_ptr<Reachability>(
    Reachability::QualityOfService qos, std::shared_ptr<reactive::Scheduler> targetQueue,
    std::shared_ptr<reactive::Scheduler> notificationQueue)>;

}  // namespace vistrel
