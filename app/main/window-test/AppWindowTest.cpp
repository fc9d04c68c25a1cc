// Starts the built vistrel as its own process in a virtual X server, with fresh data and config
// folders, and uses it as a person would: answers the tracking prompt with a click, looks at the home
// screen, switches tabs, closes the window. Then starts it again over the same folders (straight to
// home), and once without a display. Saves a screenshot at each step. Run by run-app-window-test.sh
// under Xvfb; exits 0 when every step held.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <cairo.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace fs = std::filesystem;

namespace {

constexpr double kPointsWide = 390;
constexpr double kPointsHigh = 844;
// Generous: a sanitizer build starts slowly.
constexpr auto kPatience = std::chrono::seconds(30);

struct Rgb {
    int r, g, b;
    bool near(Rgb other, int tolerance = 6) const {
        return std::abs(r - other.r) <= tolerance && std::abs(g - other.g) <= tolerance &&
               std::abs(b - other.b) <= tolerance;
    }
};

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kSilver{0xF2, 0xF4, 0xF7};
// Silver under the alert's dimming (black at 40 %).
constexpr Rgb kDimmedSilver{0x91, 0x92, 0x94};
constexpr Rgb kAsh{0x2D, 0x31, 0x42};

int failures = 0;

// Windows come and go (the toolkit may replace its first window); a request on one that went fails
// softly and the caller looks again.
int ignoreXErrors(Display*, XErrorEvent*) {
    return 0;
}

void check(bool condition, const std::string& what) {
    std::printf("%s %s\n", condition ? "ok:  " : "FAIL:", what.c_str());
    if (!condition) ++failures;
}

// One vistrel process.
class App {
public:
    App(const fs::path& binary, const fs::path& home, bool withDisplay, const fs::path& errors,
        std::vector<std::string> arguments = {}) {
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e) {
            std::string entry = *e;
            auto name = entry.substr(0, entry.find('='));
            if (name == "HOME" || name.rfind("XDG_", 0) == 0 || (!withDisplay && name == "DISPLAY") ||
                name == "WAYLAND_DISPLAY" || name == "VISTREL_UNDER_TESTS")
                continue;
            env.push_back(entry);
        }
        env.push_back("HOME=" + home.string());
        env.push_back("XDG_DATA_HOME=" + (home / "data").string());
        env.push_back("XDG_CONFIG_HOME=" + (home / "config").string());
        env.push_back("XDG_CACHE_HOME=" + (home / "cache").string());
        std::vector<char*> envp;
        for (auto& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        std::string path = binary.string();
        std::vector<char*> argv{path.data()};
        for (auto& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (posix_spawn(&pid_, path.c_str(), &actions, nullptr, argv.data(), envp.data()) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~App() {
        if (pid_ > 0 && !status_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }

    bool started() const { return pid_ > 0; }
    // The exit status once the process ended within the patience, else nothing.
    std::optional<int> waitForExit() {
        auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (!status_ && std::chrono::steady_clock::now() < deadline) {
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            } else {
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        }
        return status_;
    }

private:
    pid_t pid_ = -1;
    std::optional<int> status_;
};

// The application's window on the X server: found by its title, read pixel by pixel, clicked with
// xdotool, closed as a window manager closes a window.
class AppWindow {
public:
    explicit AppWindow(Display* display) : display_(display) {}

    bool findWindow(const std::string& title) {
        title_ = title;
        return waitFor([&] {
            window_ = find(DefaultRootWindow(display_), title);
            if (!window_) return false;
            XWindowAttributes attributes;
            if (!XGetWindowAttributes(display_, window_, &attributes) || attributes.map_state != IsViewable)
                return false;
            width_ = attributes.width;
            height_ = attributes.height;
            return true;
        });
    }
    double scale() const { return width_ / kPointsWide; }
    int width() const { return width_; }
    int height() const { return height_; }

    // Repeats `condition` against fresh frames until it holds or patience runs out.
    bool waitFor(const std::function<bool()>& condition) {
        auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (std::chrono::steady_clock::now() < deadline) {
            if (condition()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }

    // The colour at a point of the window, in points.
    Rgb at(double x, double y) {
        auto* image = XGetImage(display_, window_, int(std::lround(x * scale())),
                                int(std::lround(y * scale())), 1, 1, AllPlanes, ZPixmap);
        if (!image) {
            refind();
            return {-1, -1, -1};
        }
        unsigned long pixel = XGetPixel(image, 0, 0);
        XDestroyImage(image);
        return {int((pixel >> 16) & 0xFF), int((pixel >> 8) & 0xFF), int(pixel & 0xFF)};
    }

    bool save(const fs::path& file) {
        auto* image =
            XGetImage(display_, window_, 0, 0, unsigned(width_), unsigned(height_), AllPlanes, ZPixmap);
        if (!image) {
            refind();
            return false;
        }
        auto* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width_, height_);
        auto* data = cairo_image_surface_get_data(surface);
        int stride = cairo_image_surface_get_stride(surface);
        cairo_surface_flush(surface);
        for (int y = 0; y < height_; ++y) {
            auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
            for (int x = 0; x < width_; ++x) row[x] = std::uint32_t(XGetPixel(image, x, y)) & 0xFFFFFF;
        }
        cairo_surface_mark_dirty(surface);
        bool written = cairo_surface_write_to_png(surface, file.c_str()) == CAIRO_STATUS_SUCCESS;
        cairo_surface_destroy(surface);
        XDestroyImage(image);
        return written;
    }

    // A left click at a point of the window (in points), through xdotool as a person's click.
    bool click(double x, double y) {
        auto window = std::to_string(window_);
        auto px = std::to_string(int(std::lround(x * scale())));
        auto py = std::to_string(int(std::lround(y * scale())));
        std::vector<std::string> args{"xdotool", "mousemove", "--window", window, px, py, "click", "1"};
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        pid_t pid = -1;
        if (posix_spawnp(&pid, "xdotool", nullptr, nullptr, argv.data(), environ) != 0) return false;
        int status = 0;
        waitpid(pid, &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    // Asks the window to close, as the window manager's close button does.
    void close() {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window_;
        event.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = long(XInternAtom(display_, "WM_DELETE_WINDOW", False));
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(display_, window_, False, NoEventMask, &event);
        XFlush(display_);
    }

private:
    void refind() {
        if (auto found = find(DefaultRootWindow(display_), title_)) window_ = found;
    }

    ::Window find(::Window under, const std::string& title) {
        char* name = nullptr;
        if (XFetchName(display_, under, &name) && name) {
            bool match = title == name;
            XFree(name);
            if (match) return under;
        }
        ::Window root = 0, parent = 0, *children = nullptr;
        unsigned count = 0;
        ::Window found = 0;
        if (XQueryTree(display_, under, &root, &parent, &children, &count)) {
            for (unsigned i = 0; i < count && !found; ++i) found = find(children[i], title);
            if (children) XFree(children);
        }
        return found;
    }

    Display* display_;
    std::string title_;
    ::Window window_ = 0;
    int width_ = 0;
    int height_ = 0;
};

// Clicks until `changed` holds: a click sent while the server is still busy with the window can be
// lost, and a second click on a screen that already changed lands on something harmless.
bool clickUntil(AppWindow& screen, double x, double y, const std::function<bool()>& changed) {
    for (int attempt = 0; attempt < 5; ++attempt) {
        if (!screen.click(x, y)) return false;
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        while (std::chrono::steady_clock::now() < deadline) {
            if (changed()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }
    return false;
}

std::string contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The home tab bar: three items in equal parts between 40 points from each side, 70 high above the
// bottom edge (the desktop window has no safe-area inset); the cursor 22 below an item's centre.
double itemX(int index) {
    double part = (kPointsWide - 80) / 3;
    return 40 + part * (index + 0.5);
}
constexpr double kItemY = kPointsHigh - 35;
constexpr double kCursorY = kItemY + 22;

bool cursorUnder(AppWindow& screen, int index) {
    return screen.at(itemX(index), kCursorY).near(kAsh, 24);
}

bool homeIsShown(AppWindow& screen) {
    // Silver (not dimmed) at the top corner and the white card of the tab bar at the bottom.
    return screen.at(5, 5).near(kSilver) && screen.at(20, kPointsHigh - 10).near(kWhite) &&
           cursorUnder(screen, 0);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <vistrel> <screenshot folder>\n", argv[0]);
        return 2;
    }
    fs::path binary = argv[1];
    fs::path shots = argv[2];
    fs::create_directories(shots);
    char pattern[] = "/tmp/vistrel-window-XXXXXX";
    if (!mkdtemp(pattern)) return 2;
    fs::path home = pattern;
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    XSetErrorHandler(ignoreXErrors);
    AppWindow screen(display);

    {
        // A fresh installation: the prompt over the consent screen.
        App app(binary, home, true, home / "first-launch.err");
        check(app.started(), "vistrel starts");
        check(screen.findWindow("Vistrel"), "its window \"Vistrel\" shows");
        check(screen.width() % int(kPointsWide) == 0 && screen.height() == screen.width() / 390 * 844,
              "the window is 390 x 844 points at the screen's scale (" + std::to_string(screen.width()) +
                  " x " + std::to_string(screen.height()) + " pixels)");
        bool prompt = screen.waitFor([&] {
            return screen.at(5, 5).near(kDimmedSilver, 10) &&
                   screen.at(kPointsWide / 2 - 125, kPointsHigh / 2).near(kWhite);
        });
        check(prompt, "the tracking prompt dims the consent screen");
        screen.save(shots / "1-consent-prompt.png");

        // "Allow" is the lowest button of the alert's card: find the card's bottom edge in the middle.
        double bottom = 0;
        for (double y = kPointsHigh / 2; y < kPointsHigh; y += 1)
            if (screen.at(kPointsWide / 2, y).near(kWhite)) bottom = y;
        check(bottom > kPointsHigh / 2, "the alert's card is found");
        check(clickUntil(screen, kPointsWide / 2, bottom - 22, [&] { return homeIsShown(screen); }),
              "a click on Allow leads to the home screen, vision selected");
        screen.save(shots / "2-home-vision.png");

        check(clickUntil(screen, itemX(1), kItemY, [&] { return cursorUnder(screen, 1); }),
              "a click on the hearing item moves the cursor under it");
        std::this_thread::sleep_for(std::chrono::milliseconds(400));  // the cursor's spring settles
        screen.save(shots / "3-home-hearing.png");
        check(clickUntil(screen, itemX(2), kItemY, [&] { return cursorUnder(screen, 2); }),
              "a click on the profile item moves the cursor under it");
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        screen.save(shots / "4-home-profile.png");

        screen.close();
        auto status = app.waitForExit();
        check(status == 0, "closing the window ends vistrel with status 0 (got " +
                               (status ? std::to_string(*status) : std::string("no exit")) + ")");
        auto preferences = contents(home / "data" / "vistrel" / "user-defaults.json");
        check(preferences.find("\"is-onboard\":true") != std::string::npos ||
                  preferences.find("\"is-onboard\": true") != std::string::npos,
              "the preferences keep the user onboarded");
        check(preferences.find("authorized") != std::string::npos, "the preferences keep the answer");
    }
    {
        // The second launch over the same folders goes straight to the home screen; a vistrel:// URL
        // on its command line reaches the open-URL path.
        App app(binary, home, true, home / "second-launch.err", {"vistrel://home?from=window-test"});
        check(screen.findWindow("Vistrel"), "the second launch shows its window");
        check(screen.waitFor([&] { return homeIsShown(screen); }), "the second launch shows home, no prompt");
        screen.save(shots / "5-second-launch.png");
        screen.close();
        check(app.waitForExit() == 0, "the second launch ends with status 0");
        auto calls = contents(home / "data" / "vistrel" / "sdk-events.jsonl");
        check(calls.find("\"openUrl\"") != std::string::npos &&
                  calls.find("\"scheme\":\"vistrel\"") != std::string::npos,
              "the URL on the command line reached the outside SDKs' open-URL hook");
        check(calls.find("\"enabled\":true") != std::string::npos, "advertiser tracking follows the answer");
    }
    {
        // Without a display: one line, a failure status.
        App app(binary, home, false, home / "no-display.err");
        auto status = app.waitForExit();
        check(status && *status != 0, "without a display vistrel ends with a failure status");
        auto said = contents(home / "no-display.err");
        check(std::count(said.begin(), said.end(), '\n') == 1 && said.find("no display") != std::string::npos,
              "and says so in one line: " + said.substr(0, said.find('\n')));
    }

    XCloseDisplay(display);
    std::error_code ignored;
    fs::remove_all(home, ignored);
    std::printf("%s, screenshots in %s\n", failures ? "FAILED" : "passed", shots.c_str());
    return failures ? 1 : 0;
}
