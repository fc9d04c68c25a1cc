#include "ui/hosts/ApplicationMain.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <utility>

#include "foundation/MainQueue.h"
#include "foundation/UserDefaults.h"
#include "hosts/CommandLineURLs.h"
#include "hosts/SdlHost.h"
#include "hosts/SingleInstance.h"
#include "ui/hosts/Application.h"

namespace ui {
namespace {

// The data folder the base-directory rules give when the user sets none ($HOME/.local/share/...).
std::filesystem::path usualDataFolder(const std::filesystem::path& dataFolder) {
    const char* home = std::getenv("HOME");
    if (!home || *home != '/') return {};
    return std::filesystem::path(home) / ".local" / "share" / dataFolder.filename();
}

}  // namespace

int applicationMain(int argc, char** argv, std::shared_ptr<ApplicationDelegate> delegate,
                    const ApplicationInfo& info) {
    auto urls = commandLineURLs(argc, argv, info.urlSchemes);

    // One program per user's data: a later start hands its URLs over and ends before it opens
    // anything.
    auto dataFolder = foundation::UserDefaults::standardLocation().parent_path();
    SingleInstance::Options single;
    single.applicationId = info.identifier;
    single.dataFolder = dataFolder;
    single.usualDataFolder = usualDataFolder(dataFolder);
    single.urlSchemes = info.urlSchemes;
    single.name = info.name;
    single.keepLockUntilExit = true;
    std::optional<SingleInstance> instance(std::in_place, std::move(single));
    switch (instance->start(urls)) {
        case SingleInstance::Role::primary:
            break;
        case SingleInstance::Role::handedOver:
            return 0;
        case SingleInstance::Role::alreadyRunning:
            return 1;
    }

    SdlHost::Options options;
    options.title = info.name;
    options.urls = std::move(urls);
    // Once the first frame is shown the application has launched and taken its own URLs: what later
    // starts hand over goes the same way, in the order it came, and brings the window to the front.
    bool delivering = false;
    options.afterFrame = [&instance, &delivering](SdlHost& host) {
        if (delivering) return;
        delivering = true;
        instance->deliverTo(foundation::MainQueue::main(), [&host](const SingleInstance::HandOver& handOver) {
            auto& application = Application::shared();
            for (const auto& url : handOver.urls) application.handleOpenURL(url);
            if (SDL_Window* window = host.sdlWindow()) {
                if (SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED) SDL_RestoreWindow(window);
                SDL_RaiseWindow(window);
            }
        });
    };
    SdlHost host(std::move(options));
    int status = host.run(std::move(delegate));
    // The window has closed: a later start no longer hands its URLs to this program, which would not
    // open them, but waits for it to end and runs in its place. The lock stays until the end.
    instance.reset();
    return status;
}

}  // namespace ui
