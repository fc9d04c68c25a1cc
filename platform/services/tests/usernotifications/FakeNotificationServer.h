/*
 * Runs a fake notification server for tests on its own thread, which owns a fresh GLib main
 * context. The constructor connects to the given bus address, exports the object and asks for the
 * well-known name, then blocks until that has succeeded or failed. D-Bus method calls are
 * dispatched on the server thread into handle(), which replies and appends a Call under the mutex.
 * A test thread reads those calls with waitForCalls() or sends signals with emitActionInvoked().
 * The destructor raises the stop flag and wakes the loop, and the thread then unregisters the
 * object and closes the connection.
 */
#pragma once

#include <gio/gio.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A notification server on a test's private session bus: owns org.freedesktop.Notifications,
// records each call, and can send the signals a real server sends when the user acts.
class FakeNotificationServer {
public:
    // One recorded method call; fields a method does not carry stay empty or 0.
    struct Call {
        std::string method;
        std::string applicationName;
        std::string summary;
        std::string body;
        std::vector<std::string> actions;
        std::uint32_t id = 0;
    };

    // The thread lambda holds a reference to the local promise; started.get() keeps the
    // constructor waiting until set_value has run, so the promise outlives its use.
    explicit FakeNotificationServer(const std::string& address) : context_(g_main_context_new()) {
        std::promise<bool> ready;
        auto started = ready.get_future();
        thread_ = std::thread([this, address, &ready] {
            // Made the thread default before connect(), so the connection delivers its method
            // calls on this context and handle() runs on the server thread.
            g_main_context_push_thread_default(context_);
            ready.set_value(connect(address));
            while (!stopping_) g_main_context_iteration(context_, TRUE);
            // Teardown happens here, on the server thread, after the loop has seen stopping_.
            if (connection_) {
                g_dbus_connection_unregister_object(connection_, registration_);
                g_dbus_connection_close_sync(connection_, nullptr, nullptr);
                g_object_unref(connection_);
            }
            g_main_context_pop_thread_default(context_);
        });
        running_ = started.get();
    }

    ~FakeNotificationServer() {
        // The flag is set before the wakeup so that the loop, once woken, sees it; without the
        // wakeup, the blocking iteration would wait for some unrelated event.
        stopping_ = true;
        g_main_context_wakeup(context_);
        thread_.join();
        g_main_context_unref(context_);
    }

    bool running() const { return running_; }

    // Waits, within a generous bound, until `count` calls have arrived; returns them all.
    std::vector<Call> waitForCalls(std::size_t count) {
        std::unique_lock lock(mutex_);
        // Gives up after 30 seconds, so the result can hold fewer than count calls and callers
        // must check its size; it is a copy of every call so far, not only the last count.
        changed_.wait_for(lock, std::chrono::seconds(30), [&] { return calls_.size() >= count; });
        return calls_;
    }

    // Runs on the caller's thread; a null destination broadcasts the signal, and the flush sends
    // it before returning, so a test can then wait for the client's reaction.
    void emitActionInvoked(std::uint32_t id, const char* action) {
        g_dbus_connection_emit_signal(connection_, nullptr, "/org/freedesktop/Notifications",
                                      "org.freedesktop.Notifications", "ActionInvoked",
                                      g_variant_new("(us)", id, action), nullptr);
        g_dbus_connection_flush_sync(connection_, nullptr, nullptr);
    }

private:
    // Notify's in-arguments are application name, replaced id, icon, summary, body, actions, hints
    // and timeout, the order handle() unpacks; it returns the new id.
    static constexpr const char* kInterfaceXml = R"(
<node>
  <interface name="org.freedesktop.Notifications">
    <method name="GetCapabilities"><arg type="as" direction="out"/></method>
    <method name="Notify">
      <arg type="s" direction="in"/><arg type="u" direction="in"/><arg type="s" direction="in"/>
      <arg type="s" direction="in"/><arg type="s" direction="in"/><arg type="as" direction="in"/>
      <arg type="a{sv}" direction="in"/><arg type="i" direction="in"/><arg type="u" direction="out"/>
    </method>
    <method name="CloseNotification"><arg type="u" direction="in"/></method>
    <signal name="ActionInvoked"><arg type="u"/><arg type="s"/></signal>
    <signal name="NotificationClosed"><arg type="u"/><arg type="u"/></signal>
  </interface>
</node>)";

    bool connect(const std::string& address) {
        connection_ = g_dbus_connection_new_for_address_sync(
            address.c_str(),
            static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                              G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
            nullptr, nullptr, nullptr);
        if (!connection_) return false;
        GDBusNodeInfo* node = g_dbus_node_info_new_for_xml(kInterfaceXml, nullptr);
        // Only the method-call handler is set; static so it outlives the registration.
        static const GDBusInterfaceVTable vtable = {&FakeNotificationServer::handle, nullptr, nullptr, {}};
        registration_ =
            g_dbus_connection_register_object(connection_, "/org/freedesktop/Notifications",
                                              node->interfaces[0], &vtable, this, nullptr, nullptr);
        g_dbus_node_info_unref(node);
        // Synchronous, with a 5000 ms timeout and no name flags; it succeeds only if this
        // connection becomes the primary owner.
        GVariant* reply = g_dbus_connection_call_sync(
            connection_, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
            "RequestName", g_variant_new("(su)", "org.freedesktop.Notifications", 0u), G_VARIANT_TYPE("(u)"),
            G_DBUS_CALL_FLAGS_NONE, 5000, nullptr, nullptr);
        if (!reply) return false;
        guint32 result = 0;
        g_variant_get(reply, "(u)", &result);
        g_variant_unref(reply);
        return result == 1;  // primary owner
    }

    static void handle(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar* method,
                       GVariant* parameters, GDBusMethodInvocation* invocation, gpointer data) {
        auto* self = static_cast<FakeNotificationServer*>(data);
        // Every call is recorded, including GetCapabilities, which keeps only its method name.
        Call call{method, {}, {}, {}, {}, 0};
        if (g_str_equal(method, "GetCapabilities")) {
            const gchar* capabilities[] = {"body", "body-markup", "actions", nullptr};
            g_dbus_method_invocation_return_value(invocation, g_variant_new("(^as)", capabilities));
        } else if (g_str_equal(method, "Notify")) {
            const gchar *app = nullptr, *icon = nullptr, *summary = nullptr, *body = nullptr;
            guint32 replaces = 0;
            GVariantIter* actions = nullptr;
            GVariant* hints = nullptr;
            gint32 timeout = 0;
            // The &s strings are borrowed from parameters and copied before returning; the as
            // iterator must be freed and the @a{sv} hints unreffed. Replaced id, icon and timeout
            // are read and then ignored.
            g_variant_get(parameters, "(&su&s&s&sas@a{sv}i)", &app, &replaces, &icon, &summary, &body,
                          &actions, &hints, &timeout);
            const gchar* action = nullptr;
            while (g_variant_iter_next(actions, "&s", &action)) call.actions.emplace_back(action);
            g_variant_iter_free(actions);
            g_variant_unref(hints);
            call.applicationName = app;
            call.summary = summary;
            call.body = body;
            // Ids start at 1 and rise on each Notify, even one that asks to replace; nextId_ is
            // touched only on the server thread, so it is not locked.
            call.id = ++self->nextId_;
            g_dbus_method_invocation_return_value(invocation, g_variant_new("(u)", call.id));
        } else if (g_str_equal(method, "CloseNotification")) {
            g_variant_get(parameters, "(u)", &call.id);
            g_dbus_method_invocation_return_value(invocation, nullptr);
        }
        // The reply is queued before the call is recorded, so a client may see its reply slightly
        // before waitForCalls sees the call.
        std::lock_guard lock(self->mutex_);
        self->calls_.push_back(std::move(call));
        self->changed_.notify_all();
    }

    GMainContext* context_;
    GDBusConnection* connection_ = nullptr;
    guint registration_ = 0;
    // Atomic because the destructor writes it on another thread while the loop reads it.
    std::atomic<bool> stopping_ = false;
    bool running_ = false;
    std::uint32_t nextId_ = 0;
    // Guards calls_ and pairs with changed_.
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<Call> calls_;
    std::thread thread_;
};
