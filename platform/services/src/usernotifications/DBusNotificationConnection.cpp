/*
 * Talks to the desktop notification server over the D-Bus session bus through GIO. Each connection
 * owns a Core shared with a worker thread that iterates a private GMainContext and runs work
 * handed in through post(), in order. The first isServerAvailable(), notify() or close() connects
 * and asks for the server's capabilities, and the result is kept. The blocking calls use the
 * Core's timeout and cancellable. The destructor cancels them, stops the loop and joins the thread
 * unless it is running on that thread.
 */
#include "usernotifications/DBusNotificationConnection.h"

#include <gio/gio.h>

#include <atomic>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>

namespace services {
namespace {

constexpr const char* kName = "org.freedesktop.Notifications";
constexpr const char* kPath = "/org/freedesktop/Notifications";
constexpr const char* kInterface = "org.freedesktop.Notifications";

struct VariantDeleter {
    void operator()(GVariant* variant) const { g_variant_unref(variant); }
};
using VariantPtr = std::unique_ptr<GVariant, VariantDeleter>;

// D-Bus carries UTF-8 only; anything else is replaced rather than refused.
std::string validUtf8(const std::string& text) {
    // g_utf8_make_valid replaces each invalid sequence with U+FFFD, so a stray byte shows as a
    // replacement character instead of failing the call.
    gchar* valid = g_utf8_make_valid(text.c_str(), static_cast<gssize>(text.size()));
    std::string result = valid;
    g_free(valid);
    return result;
}

std::optional<std::string> sessionBusAddress() {
    // An explicit address wins; otherwise the bus socket under an absolute XDG_RUNTIME_DIR is
    // used, but only if it exists.
    if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address) return address;
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime == '/') {
        std::error_code error;
        auto socket = std::filesystem::path(runtime) / "bus";
        if (std::filesystem::exists(socket, error)) return "unix:path=" + socket.string();
    }
    // No autolaunch: a desktop without a session bus simply has no notifications.
    return std::nullopt;
}

}  // namespace

struct DBusNotificationConnection::Core {
    // context and cancellable are released in ~Core, so they last as long as the last holder,
    // either the connection or its thread.
    Core(std::optional<std::string> address, int timeoutMs, Signals signals)
        : address(std::move(address)),
          timeoutMs(timeoutMs),
          signals(std::move(signals)),
          context(g_main_context_new()),
          cancellable(g_cancellable_new()) {}
    ~Core() {
        if (connection) {
            // The subscription goes before the connection reference, because its callback holds a
            // raw Core pointer.
            if (subscription) g_dbus_connection_signal_unsubscribe(connection, subscription);
            g_object_unref(connection);
        }
        g_main_context_unref(context);
        g_object_unref(cancellable);
    }

    void connect();
    // Runs what was posted so far, in order, until the connection is stopped.
    void runPosted();

    std::optional<std::string> address;
    int timeoutMs;
    Signals signals;
    GMainContext* context;
    // Set only by the destructor; the worker loop and runPosted check it to stop.
    std::atomic<bool> stopping = false;
    // Posted work waits here, under a lock of ours, and the context is only woken for it. Handed over as
    // context sources it would be ordered by GLib's internal locks alone, which ThreadSanitizer cannot see
    // (the system's GLib is not instrumented), so every posted block would read as a race.
    std::mutex postedMutex;
    std::deque<std::function<void()>> posted;
    GCancellable* cancellable;
    GDBusConnection* connection = nullptr;
    guint subscription = 0;
    // Set by the first isServerAvailable() and only read after that, so a first probe that failed
    // is never retried.
    bool probed = false;
    bool available = false;
    bool bodyMarkup = false;
};

DBusNotificationConnection::DBusNotificationConnection(std::optional<std::string> address,
                                                       double timeoutSeconds, Signals signals)
    : core_(std::make_shared<Core>(std::move(address), static_cast<int>(timeoutSeconds * 1000.0),
                                   std::move(signals))) {
    // The thread holds its own reference to Core, so the context outlives the connection object
    // until the loop has returned.
    thread_ = std::thread([core = core_] {
        // Signals of the connection made on this thread are dispatched to this context.
        g_main_context_push_thread_default(core->context);
        // Each iteration blocks until a source or a wakeup fires, then drains the posted queue;
        // stopping is checked again before blocking.
        while (!core->stopping.load()) {
            g_main_context_iteration(core->context, TRUE);
            core->runPosted();
        }
        g_main_context_pop_thread_default(core->context);
    });
}

DBusNotificationConnection::~DBusNotificationConnection() {
    g_cancellable_cancel(core_->cancellable);  // a connect or call under way gives up
    // Order matters: cancelling first unblocks a pending call, then the flag and the wakeup let
    // the blocked iteration return and the loop end.
    core_->stopping = true;
    g_main_context_wakeup(core_->context);
    if (thread_.get_id() == std::this_thread::get_id()) {
        thread_.detach();  // released from its own work: the thread ends when that work returns
    } else {
        thread_.join();
    }
}

void DBusNotificationConnection::post(std::function<void()> work) {
    {
        std::lock_guard lock(core_->postedMutex);
        core_->posted.push_back(std::move(work));
    }
    g_main_context_wakeup(core_->context);  // remembered until the next iteration if the thread is busy
}

void DBusNotificationConnection::Core::runPosted() {
    std::deque<std::function<void()>> batch;
    {
        std::lock_guard lock(postedMutex);
        // Swapping takes the whole queue at once, so the lock is not held while work runs, and
        // work posted meanwhile waits for the next iteration.
        batch.swap(posted);
    }
    for (auto& work : batch) {
        if (stopping.load()) return;  // the connection went first: the rest is dropped
        work();
    }
}

void DBusNotificationConnection::Core::connect() {
    auto resolved = address ? address : sessionBusAddress();
    // With no address, connection stays null and every later call reports the server unavailable.
    if (!resolved) return;
    GError* error = nullptr;
    // These flags make GIO authenticate and register with the bus, so the notification service's
    // well-known name can be addressed; the call blocks but gives up when cancellable is
    // cancelled.
    connection = g_dbus_connection_new_for_address_sync(
        resolved->c_str(),
        static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                          G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
        nullptr, cancellable, &error);
    if (!connection) {
        g_clear_error(&error);
        return;
    }
    g_dbus_connection_set_exit_on_close(connection, FALSE);
    // GIO delivers these signals to the thread-default context of the thread that subscribes,
    // which is the worker's context only when connect() runs on the worker thread.
    subscription = g_dbus_connection_signal_subscribe(
        connection, kName, kInterface, nullptr, kPath, nullptr, G_DBUS_SIGNAL_FLAGS_NONE,
        [](GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar* signal,
           GVariant* parameters, gpointer data) {
            auto* core = static_cast<Core*>(data);
            // Parameters are checked against the expected signature first, so a signal of another
            // shape is ignored rather than misread.
            if (g_str_equal(signal, "ActionInvoked") &&
                g_variant_is_of_type(parameters, G_VARIANT_TYPE("(us)"))) {
                guint32 id = 0;
                const gchar* action = nullptr;
                // &s borrows the string from parameters, so action is valid only during this
                // callback.
                g_variant_get(parameters, "(u&s)", &id, &action);
                if (core->signals.actionInvoked) core->signals.actionInvoked(id, action);
            } else if (g_str_equal(signal, "NotificationClosed") &&
                       g_variant_is_of_type(parameters, G_VARIANT_TYPE("(uu)"))) {
                guint32 id = 0;
                guint32 reason = 0;
                g_variant_get(parameters, "(uu)", &id, &reason);
                if (core->signals.closed) core->signals.closed(id);
            }
        },
        this, nullptr);
}

bool DBusNotificationConnection::isServerAvailable() {
    if (core_->probed) return core_->available;
    core_->probed = true;
    core_->connect();
    if (!core_->connection) return false;
    GError* error = nullptr;
    // GetCapabilities doubles as the probe: a server that does not answer within the timeout
    // counts as absent.
    VariantPtr reply(g_dbus_connection_call_sync(
        core_->connection, kName, kPath, kInterface, "GetCapabilities", nullptr, G_VARIANT_TYPE("(as)"),
        G_DBUS_CALL_FLAGS_NONE, core_->timeoutMs, core_->cancellable, &error));
    if (!reply) {
        g_clear_error(&error);
        return false;
    }
    core_->available = true;
    GVariantIter* capabilities = nullptr;
    g_variant_get(reply.get(), "(as)", &capabilities);
    const gchar* capability = nullptr;
    while (g_variant_iter_next(capabilities, "&s", &capability)) {
        // Only body-markup is looked for; it decides whether notify() escapes the body.
        if (g_str_equal(capability, "body-markup")) core_->bodyMarkup = true;
    }
    g_variant_iter_free(capabilities);
    return true;
}

std::optional<std::uint32_t> DBusNotificationConnection::notify(const std::string& applicationName,
                                                                const NotificationContent& content) {
    if (!isServerAvailable()) return std::nullopt;
    const std::string title = validUtf8(content.title);
    // Example: subtitle "Sale" and body "Ends today" give "Sale\nEnds today"; when either one is
    // empty, the other is used alone.
    std::string body = content.subtitle.empty() ? content.body
                       : content.body.empty()   ? content.subtitle
                                                : content.subtitle + "\n" + content.body;
    body = validUtf8(body);
    if (core_->bodyMarkup) {
        // The server reads markup in the body: the app's text is shown as text, never as markup.
        gchar* escaped = g_markup_escape_text(body.c_str(), static_cast<gssize>(body.size()));
        body = escaped;
        g_free(escaped);
    }
    GVariantBuilder actions;
    g_variant_builder_init(&actions, G_VARIANT_TYPE("as"));
    // "default" is the action servers invoke when the notification itself is clicked, which comes
    // back through ActionInvoked.
    g_variant_builder_add(&actions, "s", "default");
    g_variant_builder_add(&actions, "s", "Open");
    GVariantBuilder hints;
    g_variant_builder_init(&hints, G_VARIANT_TYPE("a{sv}"));
    GError* error = nullptr;
    // Notify takes, in order: app name, replaces-id 0 for a new notification, no icon, summary,
    // body, actions, hints, and -1 for the server's default expiry.
    VariantPtr reply(g_dbus_connection_call_sync(
        core_->connection, kName, kPath, kInterface, "Notify",
        g_variant_new("(susssasa{sv}i)", validUtf8(applicationName).c_str(), 0u, "", title.c_str(),
                      body.c_str(), &actions, &hints, -1),
        G_VARIANT_TYPE("(u)"), G_DBUS_CALL_FLAGS_NONE, core_->timeoutMs, core_->cancellable, &error));
    if (!reply) {
        g_clear_error(&error);
        return std::nullopt;
    }
    guint32 id = 0;
    // The server's id for this notification, which close() and both signals use.
    g_variant_get(reply.get(), "(u)", &id);
    return id;
}

void DBusNotificationConnection::close(std::uint32_t id) {
    if (!isServerAvailable()) return;
    GError* error = nullptr;
    VariantPtr reply(g_dbus_connection_call_sync(
        core_->connection, kName, kPath, kInterface, "CloseNotification", g_variant_new("(u)", id), nullptr,
        G_DBUS_CALL_FLAGS_NONE, core_->timeoutMs, core_->cancellable, &error));
    // Any reply or error is discarded; the caller learns nothing about the outcome.
    g_clear_error(&error);
}

}  // namespace services
