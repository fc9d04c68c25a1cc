// Opens the real SDL window, checks that the whole of it (the window manager's frame included) lies
// in the screen's usable area at the scale it was drawn at, clicks a button in it with xdotool and
// saves the frame as PNG; then sends an event to a window that is gone, as SDL's wake-up of its
// event loop can reach the window just closed. Runs under Xvfb (see run-window-test.sh), with or
// without a window manager; exits 0 when the window fitted, the click reached the button's action
// and the process outlived the event.

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/ApplicationNotifications.h"
#include "foundation/MainQueue.h"
#include "foundation/NotificationCenter.h"
#include "hosts/SdlHost.h"
#include "hosts/WindowFit.h"
#include "reactive/AnyCancellable.h"
#include "ui/controllers/ViewController.h"
#include "ui/controls/Button.h"
#include "ui/hosts/Application.h"
#include "ui/views/Window.h"

extern char** environ;

namespace {

constexpr const char* kTitle = "Vistrel window test";

struct State {
    bool tapped = false;
    bool fits = false;
    int becameActive = 0;
    pid_t clicker = -1;
    int clicks = 0;
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

class Delegate : public ui::ApplicationDelegate {
public:
    explicit Delegate(std::shared_ptr<State> state) : state_(std::move(state)) {}

    bool didFinishLaunching(ui::Application&, const ui::LaunchOptions&) override {
        auto screen = ui::make<ui::ViewController>();
        screen->view()->setBackgroundColor(ui::Color::white());
        auto button = std::make_shared<ui::Button>(ui::Rect{95, 392, 200, 60});
        button->setTitle("Tap me");
        button->setBackgroundImage(ui::Image::filled(ui::Color::systemBlue(), {200, 60}, 12, 1));
        std::weak_ptr<State> weak = state_;
        tapped_ = button->addAction(ui::ControlEvents::touchUpInside, [weak](ui::Control&, const ui::Event*) {
            if (auto state = weak.lock()) state->tapped = true;
        });
        screen->view()->addSubview(button);
        window_ = std::make_shared<ui::Window>(ui::Rect{0, 0, 390, 844});
        window_->setRootViewController(screen);
        window_->makeKeyAndVisible();
        return true;
    }

private:
    std::shared_ptr<State> state_;
    std::shared_ptr<ui::Window> window_;
    reactive::AnyCancellable tapped_;
};

// Starts xdotool directly (no shell): find the window, move into the button's middle (195, 422
// points, in pixels at `scale`), click.
pid_t startClicker(double scale) {
    std::string x = std::to_string(std::lround(195 * scale)), y = std::to_string(std::lround(422 * scale));
    std::vector<std::string> args = {
        "xdotool", "search", "--sync", "--onlyvisible", "--name", kTitle, "mousemove", "--window",
        "%1",      x,        y,        "click",         "1"};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawnp(&pid, "xdotool", nullptr, nullptr, argv.data(), environ) != 0) return -1;
    return pid;
}

// True when no clicker runs: none was started yet or the last one has exited (and is reaped).
bool clickerFinished(pid_t& clicker) {
    if (clicker <= 0) return true;
    if (waitpid(clicker, nullptr, WNOHANG) != clicker) return false;
    clicker = 0;
    return true;
}

// Reads up to `count` longs of a CARDINAL property.
std::vector<long> cardinals(Display* display, ::Window window, const char* name, long count) {
    Atom type = 0;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    std::vector<long> values;
    if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, count, False, XA_CARDINAL,
                           &type, &format, &items, &after, &data) == Success &&
        data && format == 32)
        values.assign(reinterpret_cast<long*>(data), reinterpret_cast<long*>(data) + items);
    if (data) XFree(data);
    return values;
}

// Where the X server has the window, asked over a connection of its own: the window without its
// frame, in root coordinates, the frame the window manager says it drew around it, and the usable
// area (the window manager's work area, else the whole screen). True when the whole window lies
// in that area and is as large as the scale it was drawn at makes it.
bool fitsTheScreen(ui::SdlHost& host) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(host.sdlWindow(), &info) || info.subsystem != SDL_SYSWM_X11) return false;
    Display* display = XOpenDisplay(nullptr);
    if (!display) return false;
    ::Window window = info.info.x11.window, root = DefaultRootWindow(display), child = 0;
    XWindowAttributes attributes{};
    int x = 0, y = 0;
    bool known = XGetWindowAttributes(display, window, &attributes) &&
                 XTranslateCoordinates(display, window, root, 0, 0, &x, &y, &child);
    auto frame = cardinals(display, window, "_NET_FRAME_EXTENTS", 4);  // left, right, top, bottom
    if (frame.size() != 4) frame = {0, 0, 0, 0};
    auto area = cardinals(display, root, "_NET_WORKAREA", 4);
    if (area.size() != 4)
        area = {0, 0, DisplayWidth(display, DefaultScreen(display)),
                DisplayHeight(display, DefaultScreen(display))};
    XCloseDisplay(display);
    if (!known) return false;
    const ui::Size pixels = ui::WindowFit::pixelSize({390, 844}, host.scale());
    const bool inside = x - frame[0] >= area[0] && y - frame[2] >= area[1] &&
                        x + attributes.width + frame[1] <= area[0] + area[2] &&
                        y + attributes.height + frame[3] <= area[1] + area[3];
    const bool sized = attributes.width == int(pixels.width) && attributes.height == int(pixels.height);
    std::printf(
        "window: %d x %d at (%d, %d), frame left %ld right %ld top %ld bottom %ld, usable area %ld x %ld at "
        "(%ld, %ld), scale %.5f: %s, %s\n",
        attributes.width, attributes.height, x, y, frame[0], frame[1], frame[2], frame[3], area[2], area[3],
        area[0], area[1], host.scale(), inside ? "inside it" : "NOT inside it",
        sized ? "drawn at that scale" : "NOT the size of that scale");
    return inside && sized;
}

// An event sent over one X connection to a window destroyed over another fails with BadWindow,
// which Xlib's default handler answers by ending the process with status 1; the window host keeps
// that one from it.
bool outlivesAnEventToAGoneWindow() {
    Display* owner = XOpenDisplay(nullptr);
    Display* sender = XOpenDisplay(nullptr);
    if (!owner || !sender) {
        std::fprintf(stderr, "no X display for the event to a gone window\n");
        return false;
    }
    ::Window gone = XCreateSimpleWindow(owner, DefaultRootWindow(owner), 0, 0, 10, 10, 0, 0, 0);
    XDestroyWindow(owner, gone);
    XSync(owner, False);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = gone;
    event.xclient.format = 8;
    XSendEvent(sender, gone, False, NoEventMask, &event);
    XSync(sender, False);  // the error comes back here
    XCloseDisplay(sender);
    XCloseDisplay(owner);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path output = argc > 1 ? argv[1] : "window-test.png";
    auto state = std::make_shared<State>();
    auto observation = foundation::NotificationCenter::defaultCenter()
                           .publisher(foundation::applicationDidBecomeActiveNotification)
                           .sink([state](const foundation::Notification&) { ++state->becameActive; });

    ui::SdlHost::Options options;
    options.title = kTitle;
    options.scale = 1;
    bool saved = false;
    // The window manager may still be placing the window when the first click lands, so a click
    // that did not reach the button is tried again once the previous clicker has finished. An idle
    // window paints no frames: the retries and the time limit are blocks of the main queue.
    std::function<void(ui::SdlHost&)> retry = [&](ui::SdlHost& host) {
        if (state->tapped) return;
        if (std::chrono::steady_clock::now() - state->start > std::chrono::seconds(20)) {
            std::fprintf(stderr, "the click never reached the button\n");
            host.quit();
            return;
        }
        if (clickerFinished(state->clicker)) {
            state->clicker = startClicker(host.scale());
            if (state->clicker > 0) ++state->clicks;
        }
        foundation::MainQueue::main()->after(0.5, [&retry, &host] { retry(host); });
    };
    options.afterFrame = [&](ui::SdlHost& host) {
        if (state->clicks == 0 && clickerFinished(state->clicker)) retry(host);
        if (state->tapped) {
            state->fits = fitsTheScreen(host);
            saved = host.saveFrame(output);
            host.quit();
        }
    };
    int status;
    {
        ui::SdlHost host(options);
        status = host.run(std::make_shared<Delegate>(state));
    }
    if (state->clicker > 0) waitpid(state->clicker, nullptr, 0);
    if (status != 0) return status;
    if (state->clicks == 0) {
        std::fprintf(stderr, "xdotool could not be started\n");
        return 2;
    }
    std::printf("tapped: %d after %d click(s), became active: %d, frame: %s\n", state->tapped, state->clicks,
                state->becameActive, saved ? output.c_str() : "(not saved)");
    bool outlived = outlivesAnEventToAGoneWindow();
    std::printf("an event to a window that is gone: %s\n", outlived ? "outlived" : "not sent");
    return state->tapped && state->fits && saved && state->becameActive >= 1 && outlived ? 0 : 1;
}
