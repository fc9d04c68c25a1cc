#include "hosts/DesktopURLOpener.h"

#include <fcntl.h>
#include <gio/gio.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <thread>

#include "foundation/MainQueue.h"
#include "ui/Log.h"
#include "ui/hosts/URLScheme.h"
#include "ui/hosts/URLSchemeHandlers.h"

extern char** environ;

namespace ui {
namespace {

using Failure = std::optional<std::string>;

void report(const std::string& url, const std::string& reason) {
    logWarning("Could not open " + url + ": " + reason);
}

// Hands the URL to the application GIO has for its scheme. Nothing when it started, else why not.
Failure launchSchemeHandler(const std::string& url, const std::string& scheme) {
    GAppInfo* handler = g_app_info_get_default_for_uri_scheme(scheme.c_str());
    if (!handler) return "no application is set for " + scheme + " links";
    GList uris{const_cast<char*>(url.c_str()), nullptr, nullptr};
    GError* error = nullptr;
    bool launched = g_app_info_launch_uris(handler, &uris, nullptr, &error);
    Failure failure;
    if (!launched) {
        const char* name = g_app_info_get_name(handler);
        failure = std::string(name ? name : "its application") + " did not start" +
                  (error ? std::string(" (") + error->message + ")" : std::string());
    }
    if (error) g_error_free(error);
    g_object_unref(handler);
    return failure;
}

// Why xdg-open ended as it did; nothing when it opened the URL. Its statuses are documented with it.
Failure openerFailure(int status) {
    if (WIFSIGNALED(status))
        return std::string(DesktopURLOpener::desktopOpener) + " was ended by signal " +
               std::to_string(WTERMSIG(status));
    if (!WIFEXITED(status) || WEXITSTATUS(status) == 0) return std::nullopt;
    int code = WEXITSTATUS(status);
    const char* meaning = code == 1   ? ": it refused its command line"
                          : code == 2 ? ": it found nothing at that address"
                          : code == 3 ? ": a program it needs is missing"
                          : code == 4 ? ": no program opened it"
                                      : "";
    return std::string(DesktopURLOpener::desktopOpener) + " failed with status " + std::to_string(code) +
           meaning;
}

// Starts xdg-open with the URL as its one argument. Its output goes nowhere: a failure is told once,
// by the caller, and the browser it may run in its place has nothing to say on our terminal. Returns
// the process, or why it did not start.
std::optional<pid_t> startDesktopOpener(const std::string& url, std::string& whyNot) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    // Nothing else of this process (its display connection, its files) reaches the opener.
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);
    // Whatever this process blocks or ignores (a broken pipe, say) is the opener's own to decide.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none, all;
    sigemptyset(&none);
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &all);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    std::string program = DesktopURLOpener::desktopOpener, argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = -1;
    int status = posix_spawnp(&pid, program.c_str(), &actions, &attributes, argv, environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (status == 0) return pid;
    whyNot = status == ENOENT ? program + " is not installed"
                              : program + " did not start (" + std::strerror(status) + ")";
    return std::nullopt;
}

// Waits for the opener off the main thread and hands its outcome to `done` on the main queue.
void awaitDesktopOpener(pid_t pid, std::function<void(Failure)> done) {
    auto queue = foundation::MainQueue::main();
    auto wait = [pid, queue, done]() mutable {
        int status = 0;
        pid_t ended;
        while ((ended = ::waitpid(pid, &status, 0)) < 0 && errno == EINTR) {
        }
        // Reaped by someone else (children ignored process-wide): nothing says it failed.
        Failure failure = ended == pid ? openerFailure(status) : std::nullopt;
        queue->async([done = std::move(done), failure = std::move(failure)] { done(failure); });
    };
    try {
        std::thread(std::move(wait)).detach();
    } catch (const std::system_error&) {
        // No thread to wait with: it started, which is all that can be known.
        done(std::nullopt);
    }
}

}  // namespace

bool DesktopURLOpener::canOpen(const std::string& url) const {
    if (isWebURL(url)) return true;
    auto scheme = urlScheme(url);
    if (!scheme || *scheme == "http" || *scheme == "https" || !isCleanURL(url)) return false;
    return URLSchemeHandlers::hasHandler(*scheme);
}

void DesktopURLOpener::open(const std::string& url, std::function<void(bool)> completion) {
    auto finish = [completion = std::move(completion)](bool opened) {
        if (completion) completion(opened);
    };
    if (!canOpen(url)) {
        // The URL itself is not repeated: it may hold the very characters that made it unfit.
        logWarning(
            "Refused to open a URL: it is no web link, nor one of a scheme an application here handles");
        finish(false);
        return;
    }
    auto handlerFailure = launchSchemeHandler(url, *urlScheme(url));
    if (!handlerFailure) {
        finish(true);
        return;
    }
    std::string whyNot;
    auto pid = startDesktopOpener(url, whyNot);
    if (!pid) {
        report(url, *handlerFailure + ", and " + whyNot);
        finish(false);
        return;
    }
    awaitDesktopOpener(*pid, [url, handlerFailure = *handlerFailure, finish](Failure failure) {
        if (failure) report(url, handlerFailure + ", and " + *failure);
        finish(!failure);
    });
}

}  // namespace ui
