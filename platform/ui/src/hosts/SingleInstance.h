#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace foundation {
class MainQueue;
}

namespace ui {

// One running program per user's data folder. The first start takes a lock on a file in the data
// folder (flock: the kernel drops it when the process ends, however it ends, so no stale lock is
// ever left), and owns the application's name on the session bus (GApplication), where later
// starts reach it through the desktop's application interface (org.freedesktop.Application):
// Activate, or the action "open-urls" with the URLs of their command line. A later start finds the
// lock taken, hands its URLs over and ends (or runs in its place, when the running program ends
// while it waits for an answer); without a session bus, or when the running program does not answer
// in time, it says in one line that the program is already running.
//
// The lock is what guards the data: a program that holds no lock never runs on it, whatever the bus
// says. The bus only carries URLs, and only to the program that runs on the same data folder (the
// name on the bus is derived from the folder, see busName).
class SingleInstance {
public:
    struct Options {
        // The application's identifier on the session bus ("io.vistrel.Vistrel"); empty for none.
        std::string applicationId;
        // Where the lock file is made (created when missing).
        std::filesystem::path dataFolder;
        // The user's usual data folder: the one whose program owns `applicationId` itself.
        std::filesystem::path usualDataFolder;
        // The schemes of the URLs taken from later starts (as on the command line).
        std::vector<std::string> urlSchemes;
        // Said in the line of a start that finds the program running.
        std::string name = "Vistrel";
        // How long a later start tries to reach the running program (which may be starting too).
        double handOverSeconds = 1.5;
        // The launch keeps the lock until the process ends, so that whatever the program still
        // writes while it ends stays guarded; tests let it go with the object.
        bool keepLockUntilExit = false;
    };

    enum class Role {
        primary,         // this process runs the program
        handedOver,      // the running program took this start's URLs; end with status 0
        alreadyRunning,  // the program runs and could not be reached (said in one line)
    };

    // What a later start handed over: its URLs in order (none when it only asked for the window),
    // and how many arguments it sent that are no URL the application takes (left out).
    struct HandOver {
        std::vector<std::string> urls;
        std::size_t ignored = 0;
    };

    // At most this many hand-overs wait for the application to launch; later ones are left out.
    static constexpr std::size_t maxWaitingHandOvers = 32;

    explicit SingleInstance(Options options);
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // Takes the lock and starts listening for later starts, or hands `urls` to the running program.
    // Called once.
    Role start(const std::vector<std::string>& urls);

    // From the main thread once the application has launched: what later starts hand over reaches
    // `handler` through `queue`, the hand-overs that came before first, in the order they came.
    void deliverTo(std::shared_ptr<foundation::MainQueue> queue,
                   std::function<void(const HandOver&)> handler);

    // The name on the session bus of the program running on `dataFolder`: `applicationId` itself
    // for the user's usual data folder, else `applicationId` and ".D" with 16 hexadecimal digits of
    // a hash of the folder's path, so that programs on other data folders (tests, a second data
    // home) never take each other's URLs.
    static std::string busName(const std::string& applicationId, const std::filesystem::path& dataFolder,
                               const std::filesystem::path& usualDataFolder);

private:
    struct Inbox;
    class Listener;

    enum class Lock { held, busy, failed };
    // Says why in `failure` when it failed.
    Lock takeLock(std::string& failure);
    // Hands `urls` to the program that owns `busName`, trying again while it has no name on the bus
    // yet. Nothing when `mayTakeLock` and the lock came free meanwhile (that program ended).
    std::optional<Role> handOver(const std::string& busName, const std::vector<std::string>& urls,
                                 bool mayTakeLock);

    Options options_;
    int lockFd_ = -1;
    std::shared_ptr<Inbox> inbox_;
    std::unique_ptr<Listener> listener_;
};

}  // namespace ui
