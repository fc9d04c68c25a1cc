/*
 * Reports network reachability from GIO's default network monitor, run on a private GLib main
 * context that has its own thread. Every use of the monitor and the signal handler goes through
 * runOnContext, which queues a closure, wakes the context and blocks until the closure has run.
 * refresh classifies the connection as unavailable, cellular when metered, or otherwise wifi, and
 * schedules the matching callback on the notification queue. The object must be made through make,
 * since refresh relies on weak_from_this.
 */
#include "world/GioReachability.h"

#include <gio/gio.h>

#include <future>

namespace vistrel {

std::shared_ptr<GioReachability> GioReachability::make(
    QualityOfService, std::shared_ptr<reactive::Scheduler>,
    std::shared_ptr<reactive::Scheduler> notificationQueue) {
    // The quality-of-service and target scheduler arguments are ignored; only the notification
    // queue is kept.
    std::shared_ptr<GioReachability> notifier(new GioReachability(std::move(notificationQueue)));
    // The monitor attaches its sources to the context that is current where it is first made, so
    // it is made on the private thread.
    notifier->runOnContext([raw = notifier.get()] {
        raw->monitor_ = g_network_monitor_get_default();
        if (raw->monitor_) g_object_ref(raw->monitor_);
    });
    // Throwing here releases the notifier, whose destructor quits the loop and joins the thread.
    if (!notifier->monitor_) throw Error("GIO offers no network monitor");
    return notifier;
}

GioReachability::GioReachability(std::shared_ptr<reactive::Scheduler> notificationQueue)
    : notificationQueue_(std::move(notificationQueue)) {
    context_ = g_main_context_new();
    loop_ = g_main_loop_new(context_, FALSE);
    // The thread pushes the context as its thread default, so sources created on it attach here,
    // and pops it once the loop quits.
    thread_ = std::thread([context = context_, loop = loop_] {
        g_main_context_push_thread_default(context);
        g_main_loop_run(loop);
        g_main_context_pop_thread_default(context);
    });
}

GioReachability::~GioReachability() {
    // Disconnects before unreffing the monitor so no signal reaches a half-destroyed object; the
    // loop quits only after these calls because runOnContext needs the loop running.
    stopNotifier();
    runOnContext([this] {
        if (monitor_) g_object_unref(monitor_);
        monitor_ = nullptr;
    });
    g_main_loop_quit(loop_);
    thread_.join();
    g_main_loop_unref(loop_);
    g_main_context_unref(context_);
}

template <class Body>
void GioReachability::runOnContext(Body body) {
    std::promise<void> done;
    auto finished = done.get_future();
    {
        std::lock_guard lock(callsMutex_);
        // Capturing by reference holds only because this function waits for the call to finish
        // before body and done go out of scope.
        calls_.emplace_back([&] {
            body();
            done.set_value();
        });
    }
    // Several runOnContext calls may queue before one runCalls runs; the first invocation drains
    // them all and later ones find the queue empty.
    g_main_context_invoke(context_, &GioReachability::runCalls, this);
    finished.wait();
}

int GioReachability::runCalls(void* self) {
    auto* notifier = static_cast<GioReachability*>(self);
    std::deque<std::function<void()>> calls;
    {
        std::lock_guard lock(notifier->callsMutex_);
        // Swapping under the lock and running outside it lets a queued call enqueue further work
        // without deadlocking on the mutex.
        calls.swap(notifier->calls_);
    }
    for (auto& call : calls) call();
    // Returning G_SOURCE_REMOVE makes each invocation a one-shot source.
    return G_SOURCE_REMOVE;
}

void GioReachability::startNotifier() {
    runOnContext([this] {
        // A second start does nothing, so the signal is never connected twice.
        if (handler_ != 0) return;
        handler_ = g_signal_connect(monitor_, "network-changed",
                                    G_CALLBACK(&GioReachability::onNetworkChanged), this);
        // Passing true delivers the current state even when it equals the last one delivered, so a
        // restarted notifier reports at once.
        refresh(true);
    });
}

void GioReachability::stopNotifier() {
    runOnContext([this] {
        if (handler_ != 0) g_signal_handler_disconnect(monitor_, handler_);
        handler_ = 0;
    });
}

void GioReachability::onNetworkChanged(GNetworkMonitor*, int, void* self) {
    static_cast<GioReachability*>(self)->refresh(false);
}

void GioReachability::refresh(bool always) {
    Connection now = Connection::wifi;
    if (!g_network_monitor_get_network_available(monitor_)) {
        now = Connection::unavailable;
    } else if (g_network_monitor_get_network_metered(monitor_)) {
        now = Connection::cellular;
    }
    connection_ = now;
    // Change signals deliver only when the classification differs from the last one delivered;
    // connection_ is updated either way.
    if (!always && hasDelivered_ && now == delivered_) return;
    delivered_ = now;
    hasDelivered_ = true;

    std::weak_ptr<GioReachability> weakSelf = weak_from_this();
    // The weak pointer keeps a queued delivery from touching a released notifier. The callback
    // reads connection() at delivery time, so it may see a newer value than the one that triggered
    // it.
    notificationQueue_->schedule([weakSelf] {
        auto self = weakSelf.lock();
        if (!self) return;
        const auto& callback =
            self->connection() == Connection::unavailable ? self->whenUnreachable : self->whenReachable;
        if (callback) callback(*self);
    });
}

}  // namespace vistrel
