#pragma once

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "world/Reachability.h"

typedef struct _GMainContext GMainContext;
typedef struct _GMainLoop GMainLoop;
typedef struct _GNetworkMonitor GNetworkMonitor;

namespace vistrel {

// The desktop's reachability notifier, over GIO's network monitor. GIO reports changes on a GLib
// main context of its own, run on a private thread; each change of the kind of connection (and the
// current kind, once, at start) reaches the callbacks on the notification queue. No network: the
// monitor has no usable route; a metered link counts as cellular; anything else (wired, Wi-Fi,
// unknown) as Wi-Fi.
class GioReachability final : public Reachability, public std::enable_shared_from_this<GioReachability> {
public:
    // Throws Reachability::Error when GIO offers no monitor.
    static std::shared_ptr<GioReachability> make(QualityOfService qos,
                                                 std::shared_ptr<reactive::Scheduler> targetQueue,
                                                 std::shared_ptr<reactive::Scheduler> notificationQueue);
    ~GioReachability() override;

    Connection connection() const override { return connection_.load(); }
    void startNotifier() override;
    void stopNotifier() override;

private:
    explicit GioReachability(std::shared_ptr<reactive::Scheduler> notificationQueue);

    // Runs `body` on the context's thread and waits for it.
    template <class Body>
    void runOnContext(Body body);
    static int runCalls(void* self);
    static void onNetworkChanged(GNetworkMonitor* monitor, int available, void* self);
    void refresh(bool always);

    std::shared_ptr<reactive::Scheduler> notificationQueue_;
    GMainContext* context_ = nullptr;
    GMainLoop* loop_ = nullptr;
    GNetworkMonitor* monitor_ = nullptr;
    unsigned long handler_ = 0;
    std::thread thread_;
    // Calls wait here, under a lock of ours, for the context's thread. Handed over through the context alone
    // they would be ordered by GLib's internal locks, which ThreadSanitizer cannot see (the system's GLib is
    // not instrumented), so every call would read as a race.
    std::mutex callsMutex_;
    std::deque<std::function<void()>> calls_;
    std::atomic<Connection> connection_{Connection::unavailable};
    Connection delivered_ = Connection::unavailable;  // on the context's thread
    bool hasDelivered_ = false;                       // on the context's thread
};

}  // namespace vistrel
