#include "hosts/SingleInstance.h"

#include <fcntl.h>
#include <gio/gio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <mutex>
#include <optional>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>

#include "foundation/MainQueue.h"
#include "hosts/CommandLineURLs.h"
#include "ui/Log.h"

namespace ui {
namespace {

constexpr const char* kLockFileName = "instance.lock";
constexpr const char* kInterface = "org.freedesktop.Application";
constexpr const char* kOpenURLsAction = "open-urls";
// Between two tries to reach a program that holds the lock but has no name on the bus yet (it is
// starting at the same moment).
constexpr auto kRetryInterval = std::chrono::milliseconds(20);

// The session bus's address as the desktop gives it, never one made up: GIO would otherwise start a
// bus of its own (dbus-launch) for a session that has none, which nobody else could reach.
std::optional<std::string> sessionBusAddress() {
    if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address) return address;
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime == '/') {
        std::error_code error;
        auto socket = std::filesystem::path(runtime) / "bus";
        if (std::filesystem::exists(socket, error)) return "unix:path=" + socket.string();
    }
    return std::nullopt;
}

// Where GApplication exports its interfaces for `name`.
std::string objectPath(const std::string& name) {
    std::string path = "/" + name;
    std::replace(path.begin(), path.end(), '.', '/');
    std::replace(path.begin(), path.end(), '-', '_');
    return path;
}

// 64-bit FNV-1a: the same for a path in every process, unlike std::hash.
std::uint64_t fnv1a(std::string_view text) {
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

std::string oneLine(std::string text) {
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
    return text;
}

std::string errorText(GError* error) {
    return oneLine(error && error->message ? error->message : "unknown error");
}

GVariant* noPlatformData() {
    return g_variant_new_array(G_VARIANT_TYPE("{sv}"), nullptr, 0);
}

}  // namespace

// What later starts handed over, kept until the application can take it, then passed to the main
// queue. Written by the listener's thread, read on the main thread, under its own lock.
struct SingleInstance::Inbox : std::enable_shared_from_this<Inbox> {
    explicit Inbox(std::vector<std::string> schemes) : schemes(std::move(schemes)) {}

    // Any thread.
    void receive(HandOver handOver) {
        std::shared_ptr<foundation::MainQueue> wake;
        {
            std::lock_guard lock(mutex);
            if (waiting.size() >= maxWaitingHandOvers) {
                ++lost;
                return;
            }
            waiting.push_back(std::move(handOver));
            if (queue && !scheduled) {
                scheduled = true;
                wake = queue;
            }
        }
        if (wake) post(*wake);
    }

    // The main thread.
    void start(std::shared_ptr<foundation::MainQueue> target, std::function<void(const HandOver&)> receiver) {
        std::shared_ptr<foundation::MainQueue> wake;
        {
            std::lock_guard lock(mutex);
            queue = std::move(target);
            handler = std::move(receiver);
            if (queue && !scheduled && (!waiting.empty() || lost > 0)) {
                scheduled = true;
                wake = queue;
            }
        }
        if (wake) post(*wake);
    }

    void post(foundation::MainQueue& target) {
        target.async([weak = weak_from_this()] {
            if (auto inbox = weak.lock()) inbox->deliver();
        });
    }

    // The main thread, from the queue.
    void deliver() {
        std::deque<HandOver> batch;
        std::function<void(const HandOver&)> receiver;
        std::size_t lostNow = 0;
        {
            std::lock_guard lock(mutex);
            batch.swap(waiting);
            receiver = handler;
            lostNow = std::exchange(lost, 0);
            scheduled = false;
        }
        if (lostNow > 0)
            logWarning("left out " + std::to_string(lostNow) +
                       " hand-overs from later starts: too many at once");
        for (const auto& handOver : batch) {
            if (handOver.ignored > 0)
                logWarning("ignoring " + std::to_string(handOver.ignored) +
                           " handed-over arguments: not a URL this application opens, or too many");
            if (receiver) receiver(handOver);
        }
    }

    const std::vector<std::string> schemes;
    std::mutex mutex;
    std::deque<HandOver> waiting;
    std::size_t lost = 0;
    std::shared_ptr<foundation::MainQueue> queue;
    std::function<void(const HandOver&)> handler;
    bool scheduled = false;
};

// The application's name on the session bus, and a thread of its own that answers the calls of
// later starts: the window's event loop never waits for the bus, nor the bus for the window.
class SingleInstance::Listener {
public:
    // Without a session bus the program runs as it is; it says nothing of it (a headless or remote
    // session has none), and a later start says why it cannot reach it. Anything else that keeps
    // the name from it is said (failed, with the reason).
    enum class State { listening, nameTaken, noBus, failed };

    Listener(const std::string& name, Inbox& inbox) : context_(g_main_context_new()) {
        if (!sessionBusAddress()) return;
        if (!g_application_id_is_valid(name.c_str())) {
            state_ = State::failed;
            reason_ = "not a valid application identifier";
            return;
        }
        application_ = g_application_new(name.c_str(), static_cast<GApplicationFlags>(0));
        GSimpleAction* open = g_simple_action_new(kOpenURLsAction, G_VARIANT_TYPE_STRING_ARRAY);
        g_signal_connect(open, "activate", G_CALLBACK(onOpenURLs), &inbox);
        g_action_map_add_action(G_ACTION_MAP(application_), G_ACTION(open));
        g_object_unref(open);
        g_signal_connect(application_, "activate", G_CALLBACK(onActivate), &inbox);

        // The calls of later starts are dispatched to the context that is the thread's default while
        // registering: the listener's own.
        GError* error = nullptr;
        g_main_context_push_thread_default(context_);
        bool registered = g_application_register(application_, nullptr, &error);
        g_main_context_pop_thread_default(context_);
        GDBusConnection* connection = registered ? g_application_get_dbus_connection(application_) : nullptr;
        if (!registered) {
            state_ = State::failed;
            reason_ = errorText(error);
            g_clear_error(&error);
        } else if (g_application_get_is_remote(application_)) {
            state_ = State::nameTaken;
        } else if (connection) {
            // The program outlives a bus that goes away; it only stops hearing later starts.
            g_dbus_connection_set_exit_on_close(connection, FALSE);
            state_ = State::listening;
            thread_ = std::thread([this] {
                g_main_context_push_thread_default(context_);
                while (!stopping_.load()) g_main_context_iteration(context_, TRUE);
                g_main_context_pop_thread_default(context_);
            });
            return;
        }
        // Else an address that leads to no bus: GApplication runs without one (noBus).
        g_object_unref(application_);
        application_ = nullptr;
    }

    ~Listener() {
        if (thread_.joinable()) {
            stopping_ = true;
            g_main_context_wakeup(context_);
            thread_.join();
        }
        // Leaving the bus frees what the registration kept (its hold on the connection included) in
        // blocks put on the listener's context, which are run here since its thread has ended.
        g_main_context_push_thread_default(context_);
        if (application_) g_object_unref(application_);
        while (g_main_context_iteration(context_, FALSE)) {
        }
        g_main_context_pop_thread_default(context_);
        g_main_context_unref(context_);
    }

    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    State state() const { return state_; }
    const std::string& reason() const { return reason_; }

private:
    // Activate: a later start without URLs; the window comes to the front.
    static void onActivate(GApplication*, gpointer inbox) { static_cast<Inbox*>(inbox)->receive({}); }

    // The action "open-urls": the URLs of a later start's command line, checked again as the
    // command line's are (whoever is on the bus may call it), and as many at most.
    static void onOpenURLs(GSimpleAction*, GVariant* parameter, gpointer data) {
        auto& inbox = *static_cast<Inbox*>(data);
        HandOver handOver;
        if (parameter && g_variant_is_of_type(parameter, G_VARIANT_TYPE_STRING_ARRAY)) {
            gsize count = g_variant_n_children(parameter);
            gsize examined = 0;
            for (; examined < count && handOver.urls.size() < maxCommandLineURLs; ++examined) {
                GVariant* child = g_variant_get_child_value(parameter, examined);
                gsize length = 0;
                const gchar* text = g_variant_get_string(child, &length);
                std::string_view url(text, length);
                if (isApplicationURL(url, inbox.schemes)) {
                    handOver.urls.emplace_back(url);
                } else {
                    ++handOver.ignored;
                }
                g_variant_unref(child);
            }
            handOver.ignored += count - examined;
        }
        inbox.receive(std::move(handOver));
    }

    GMainContext* context_;
    GApplication* application_ = nullptr;
    State state_ = State::noBus;
    std::string reason_;
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};

SingleInstance::SingleInstance(Options options)
    : options_(std::move(options)), inbox_(std::make_shared<Inbox>(options_.urlSchemes)) {}

SingleInstance::~SingleInstance() {
    listener_.reset();
    // A descriptor kept to the end is dropped with the process, and the lock with it.
    if (lockFd_ >= 0 && !options_.keepLockUntilExit) ::close(lockFd_);
}

std::string SingleInstance::busName(const std::string& applicationId, const std::filesystem::path& dataFolder,
                                    const std::filesystem::path& usualDataFolder) {
    auto folder = dataFolder.lexically_normal();
    if (!usualDataFolder.empty() && folder == usualDataFolder.lexically_normal()) return applicationId;
    static constexpr char kDigits[] = "0123456789abcdef";
    std::uint64_t hash = fnv1a(folder.native());
    std::string suffix = ".D";
    for (int shift = 60; shift >= 0; shift -= 4) suffix += kDigits[(hash >> shift) & 0xF];
    return applicationId + suffix;
}

SingleInstance::Lock SingleInstance::takeLock(std::string& failure) {
    std::error_code ignored;
    std::filesystem::create_directories(options_.dataFolder, ignored);
    auto file = options_.dataFolder / kLockFileName;
    auto fail = [&](const std::string& why) {
        failure = "cannot lock " + file.string() + ": " + why +
                  "; a second start on the same data is not prevented";
        return Lock::failed;
    };
    // Never through a symbolic link, and without blocking on a FIFO put in the file's place; only a
    // regular file is locked. Not handed to the programs this one starts (the sound decoder).
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0600);
    if (fd < 0) return fail(std::strerror(errno));
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return fail("not a regular file");
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        lockFd_ = fd;
        return Lock::held;
    }
    int why = errno;
    ::close(fd);
    if (why == EWOULDBLOCK) return Lock::busy;
    return fail(std::strerror(why));
}

SingleInstance::Role SingleInstance::start(const std::vector<std::string>& urls) {
    std::string name;
    if (!options_.applicationId.empty())
        name = busName(options_.applicationId, options_.dataFolder, options_.usualDataFolder);
    std::string failure;
    Lock lock = takeLock(failure);
    if (lock == Lock::busy) {
        if (auto role = handOver(name, urls, true)) return *role;
        lock = Lock::held;  // the running program ended meanwhile: this one runs in its place
    }
    if (lock == Lock::failed) logWarning(failure);

    if (!name.empty()) listener_ = std::make_unique<Listener>(name, *inbox_);
    if (!listener_) return Role::primary;
    switch (listener_->state()) {
        case Listener::State::listening:
            break;
        case Listener::State::nameTaken:
            listener_.reset();
            // Without the lock, the bus is all that tells that the program runs.
            if (lock == Lock::failed) return *handOver(name, urls, false);
            logWarning("another program holds " + name +
                       " on the session bus; later starts cannot hand their links to this one");
            break;
        case Listener::State::noBus:
            listener_.reset();
            break;
        case Listener::State::failed:
            logWarning("later starts cannot hand their links to this one: " + listener_->reason());
            listener_.reset();
            break;
    }
    return Role::primary;
}

std::optional<SingleInstance::Role> SingleInstance::handOver(const std::string& name,
                                                             const std::vector<std::string>& urls,
                                                             bool mayTakeLock) {
    auto refuse = [&](const std::string& why) {
        logWarning(options_.name + " is already running, and this start cannot reach it (" + why + ")");
        return Role::alreadyRunning;
    };
    auto address = sessionBusAddress();
    if (name.empty() || !address) return refuse("no session bus");

    // A connection of its own, so that nothing else of the process shares its fate, and with a
    // bounded wait for every step.
    const auto deadline = std::chrono::steady_clock::now() +
                          std::chrono::milliseconds(std::int64_t(options_.handOverSeconds * 1000));
    GError* error = nullptr;
    GDBusConnection* connection = g_dbus_connection_new_for_address_sync(
        address->c_str(),
        static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                          G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
        nullptr, nullptr, &error);
    if (!connection) {
        auto why = "no session bus: " + errorText(error);
        g_clear_error(&error);
        return refuse(why);
    }
    g_dbus_connection_set_exit_on_close(connection, FALSE);

    // Only URLs that D-Bus can carry (UTF-8); the command line took nothing else of the kind a
    // program opens.
    std::vector<std::string> sent;
    for (const auto& url : urls) {
        if (g_utf8_validate(url.data(), gssize(url.size()), nullptr)) {
            sent.push_back(url);
        } else {
            logWarning("not handing over a command-line URL: it is not UTF-8");
        }
    }
    const auto path = objectPath(name);
    std::optional<Role> role;
    for (;;) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline -
                                                                          std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            role = refuse("it did not answer in time");
            break;
        }
        GVariant* parameters = nullptr;
        const char* method = "Activate";
        if (sent.empty()) {
            parameters = g_variant_new("(@a{sv})", noPlatformData());
        } else {
            GVariantBuilder list;
            g_variant_builder_init(&list, G_VARIANT_TYPE_STRING_ARRAY);
            for (const auto& url : sent) g_variant_builder_add(&list, "s", url.c_str());
            GVariant* parameter = g_variant_new_variant(g_variant_builder_end(&list));
            parameters =
                g_variant_new("(s@av@a{sv})", kOpenURLsAction,
                              g_variant_new_array(G_VARIANT_TYPE_VARIANT, &parameter, 1), noPlatformData());
            method = "ActivateAction";
        }
        GVariant* reply = g_dbus_connection_call_sync(
            connection, name.c_str(), path.c_str(), kInterface, method, parameters, nullptr,
            G_DBUS_CALL_FLAGS_NO_AUTO_START, int(std::max<std::int64_t>(left.count(), 1)), nullptr, &error);
        if (reply) {
            g_variant_unref(reply);
            role = Role::handedOver;
            break;
        }
        // No name on the bus: the lock's holder is still starting, or already ending.
        bool notYet = g_error_matches(error, G_DBUS_ERROR, G_DBUS_ERROR_SERVICE_UNKNOWN) ||
                      g_error_matches(error, G_DBUS_ERROR, G_DBUS_ERROR_NAME_HAS_NO_OWNER);
        if (!notYet) {
            // A call that ran into the deadline is the same silence as running out of time between calls.
            role =
                refuse(g_error_matches(error, G_IO_ERROR, G_IO_ERROR_TIMED_OUT) ? "it did not answer in time"
                                                                                : errorText(error));
            g_clear_error(&error);
            break;
        }
        g_clear_error(&error);
        std::string ignored;
        if (mayTakeLock && takeLock(ignored) == Lock::held) break;
        std::this_thread::sleep_for(kRetryInterval);
    }
    g_dbus_connection_close_sync(connection, nullptr, nullptr);
    g_object_unref(connection);
    return role;
}

void SingleInstance::deliverTo(std::shared_ptr<foundation::MainQueue> queue,
                               std::function<void(const HandOver&)> handler) {
    inbox_->start(std::move(queue), std::move(handler));
}

}  // namespace ui
