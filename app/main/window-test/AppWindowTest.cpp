// Starts the built vistrel as its own process in a virtual X server, with fresh data and config
// folders, and uses it as a person would: answers the tracking prompt with a click, takes the
// astigmatism test from its card to Done with both eyes, switches tabs, starts the acuity test and
// measures its first letter against the physical height it must have, closes the window. Then
// starts it again over the same folders (straight to home, the test still marked), and once without
// a display; with --destroyed-launches N, N times more, each time destroying its window from
// outside as a session tool may. Checks that the whole window, the window manager's frame
// included, lies in the screen's usable area. Saves a screenshot at each step; every run must end
// with status 0 and leave no sanitizer report on its error output. Run by run-app-window-test.sh
// under Xvfb, on screens of several sizes; exits 0 when every step held.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xrandr.h>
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
// The height of the acuity test's letter at level 0.1, read at 30 cm: 8.73 mm at 20 feet, scaled to
// the distance, ten times larger.
constexpr double kLetterInches = 8.73 * (300 / 6096.0) * 10 / 25.4;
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
constexpr Rgb kGrass{0x27, 0xAE, 0x60};
// The blue of the test screens' buttons and answer cards, and the check mark's.
constexpr Rgb kBlue{0x2F, 0x80, 0xED};
constexpr Rgb kCheckBlue{0x00, 0x7A, 0xFF};

int failures = 0;

// Windows come and go (the toolkit may replace its first window); a request on one that went fails
// softly and the caller looks again.
int ignoreXErrors(Display*, XErrorEvent*) {
    return 0;
}

const auto began = std::chrono::steady_clock::now();

// Each step with the time it was reached, so that a slow step shows in the log.
void check(bool condition, const std::string& what) {
    auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    std::printf("%s %5.1f s  %s\n", condition ? "ok:  " : "FAIL:", seconds, what.c_str());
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
                name == "WAYLAND_DISPLAY" || name == "VISTREL_UNDER_TESTS" || name == "VISTREL_PPI")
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

    // Finds the shown window and waits until it has kept its size for half a second: it is fitted
    // again once the window manager's frame is known, so under a window manager it waits for the
    // frame first.
    bool findWindow(const std::string& title) {
        title_ = title;
        int seen = 0;
        const bool managed = hasProperty(DefaultRootWindow(display_), "_NET_SUPPORTING_WM_CHECK");
        return waitFor([&] {
            window_ = find(DefaultRootWindow(display_), title);
            if (!window_) return false;
            XWindowAttributes attributes;
            if (!XGetWindowAttributes(display_, window_, &attributes) || attributes.map_state != IsViewable)
                return false;
            if (managed && cardinals(window_, "_NET_FRAME_EXTENTS", 4).size() != 4) return false;
            bool same = attributes.width == width_ && attributes.height == height_;
            width_ = attributes.width;
            height_ = attributes.height;
            seen = same ? seen + 1 : 0;
            return seen >= 10;
        });
    }
    // Pixels per point. The window is as high as the whole pixels 844 points cover at the scale it
    // is drawn at: the height tells the scale closely, fractional or not.
    double scale() const { return height_ / kPointsHigh; }
    int width() const { return width_; }
    int height() const { return height_; }

    // Whether the whole window lies in the screen's usable area (the window manager's work area,
    // else the screen), its frame included; says where it is.
    bool fitsTheScreen(std::string& said) {
        ::Window root = DefaultRootWindow(display_), child = 0;
        XWindowAttributes attributes{};
        int x = 0, y = 0;
        if (!XGetWindowAttributes(display_, window_, &attributes) ||
            !XTranslateCoordinates(display_, window_, root, 0, 0, &x, &y, &child))
            return false;
        auto frame = cardinals(window_, "_NET_FRAME_EXTENTS", 4);  // left, right, top, bottom
        if (frame.size() != 4) frame = {0, 0, 0, 0};
        auto area = cardinals(root, "_NET_WORKAREA", 4);
        if (area.size() != 4)
            area = {0, 0, DisplayWidth(display_, DefaultScreen(display_)),
                    DisplayHeight(display_, DefaultScreen(display_))};
        char text[200];
        std::snprintf(
            text, sizeof text,
            "%d x %d at (%d, %d), frame left %ld right %ld top %ld bottom %ld, usable area %ld x %ld at "
            "(%ld, %ld), scale %.5f",
            attributes.width, attributes.height, x, y, frame[0], frame[1], frame[2], frame[3], area[2],
            area[3], area[0], area[1], scale());
        said = text;
        return x - frame[0] >= area[0] && y - frame[2] >= area[1] &&
               x + attributes.width + frame[1] <= area[0] + area[2] &&
               y + attributes.height + frame[3] <= area[1] + area[3];
    }

    // The screen's pixels per inch as the X server gives the size of the monitor the window shows
    // on (XRandR; the first one), as the program reads it where SDL does not know it.
    double pixelsPerInch() const {
        int count = 0;
        double ppi = 0;
        if (XRRMonitorInfo* monitors = XRRGetMonitors(display_, DefaultRootWindow(display_), True, &count)) {
            if (count > 0 && monitors[0].mwidth > 0) ppi = monitors[0].width * 25.4 / monitors[0].mwidth;
            XRRFreeMonitors(monitors);
        }
        return ppi;
    }

    // The X window, for a client that destroys it.
    ::Window id() const { return window_; }

    // Repeats `condition` against fresh frames, and the window's size as it is, until it holds or
    // patience runs out.
    bool waitFor(const std::function<bool()>& condition) { return waitFor(kPatience, condition); }
    bool waitFor(std::chrono::milliseconds patience, const std::function<bool()>& condition) {
        auto deadline = std::chrono::steady_clock::now() + patience;
        while (std::chrono::steady_clock::now() < deadline) {
            refreshSize();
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

    // Waits until two frames 50 ms apart are the same picture (an animation has ended), leaving out
    // the rows from `skipTop` to `skipBottom` (points), where something may move for as long as it
    // shows.
    bool waitUntilStill(double skipTop = 0, double skipBottom = 0) {
        int skipFrom = int(std::floor(skipTop * scale())), skipTo = int(std::ceil(skipBottom * scale()));
        std::vector<std::uint32_t> previous;
        return waitFor(std::chrono::seconds(5), [&] {
            auto* image =
                XGetImage(display_, window_, 0, 0, unsigned(width_), unsigned(height_), AllPlanes, ZPixmap);
            if (!image) {
                refind();
                return false;
            }
            // The colours only: the padding byte of each pixel is not part of the picture.
            std::vector<std::uint32_t> frame;
            frame.reserve(std::size_t(width_) * std::size_t(height_));
            for (int y = 0; y < height_; ++y)
                for (int x = 0; x < width_ && (y < skipFrom || y > skipTo); ++x)
                    frame.push_back(std::uint32_t(XGetPixel(image, x, y)) & 0xFFFFFF);
            XDestroyImage(image);
            bool still = frame == previous;
            previous = std::move(frame);
            if (!still) std::this_thread::sleep_for(std::chrono::milliseconds(50));
            return still;
        });
    }

    bool save(const fs::path& file) { return saveOf(window_, width_, height_, file); }
    // The whole screen: where the window is, and the frame the window manager drew around it.
    bool saveScreen(const fs::path& file) {
        int screen = DefaultScreen(display_);
        return saveOf(DefaultRootWindow(display_), DisplayWidth(display_, screen),
                      DisplayHeight(display_, screen), file);
    }

    // The height in device pixels of the ash ink in the rectangle (points) over a white ground: each
    // pixel row counts with the strongest coverage found in it, so that the rows the letter's top
    // and base cut through count with the part of them it covers.
    double inkHeight(double left, double top, double right, double bottom, Rgb ink) {
        int x0 = int(std::lround(left * scale())), y0 = int(std::lround(top * scale()));
        int w = int(std::lround(right * scale())) - x0, h = int(std::lround(bottom * scale())) - y0;
        auto* image = XGetImage(display_, window_, x0, y0, unsigned(w), unsigned(h), AllPlanes, ZPixmap);
        if (!image) {
            refind();
            return -1;
        }
        double height = 0;
        for (int y = 0; y < h; ++y) {
            double row = 0;
            for (int x = 0; x < w; ++x) {
                unsigned long pixel = XGetPixel(image, x, y);
                // How far the pixel lies from white towards the ink, on the green channel (the
                // ink's darkest against white).
                double g = double((pixel >> 8) & 0xFF);
                row = std::max(row, std::clamp((255 - g) / (255 - ink.g), 0.0, 1.0));
            }
            height += row;
        }
        XDestroyImage(image);
        return height;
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
    bool saveOf(::Window window, int width, int height, const fs::path& file) {
        auto* image =
            XGetImage(display_, window, 0, 0, unsigned(width), unsigned(height), AllPlanes, ZPixmap);
        if (!image) {
            refind();
            return false;
        }
        auto* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
        auto* data = cairo_image_surface_get_data(surface);
        int stride = cairo_image_surface_get_stride(surface);
        cairo_surface_flush(surface);
        for (int y = 0; y < height; ++y) {
            auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
            for (int x = 0; x < width; ++x) row[x] = std::uint32_t(XGetPixel(image, x, y)) & 0xFFFFFF;
        }
        cairo_surface_mark_dirty(surface);
        bool written = cairo_surface_write_to_png(surface, file.c_str()) == CAIRO_STATUS_SUCCESS;
        cairo_surface_destroy(surface);
        XDestroyImage(image);
        return written;
    }

    // Up to `count` longs of a CARDINAL property; none when it is not there.
    std::vector<long> cardinals(::Window window, const char* name, long count) {
        Atom type = 0;
        int format = 0;
        unsigned long items = 0, after = 0;
        unsigned char* data = nullptr;
        std::vector<long> values;
        if (XGetWindowProperty(display_, window, XInternAtom(display_, name, False), 0, count, False,
                               XA_CARDINAL, &type, &format, &items, &after, &data) == Success &&
            data && format == 32)
            values.assign(reinterpret_cast<long*>(data), reinterpret_cast<long*>(data) + items);
        if (data) XFree(data);
        return values;
    }

    // The window may have gone (the toolkit may replace its first window), or have been fitted
    // again since it was found.
    void refind() {
        if (auto found = find(DefaultRootWindow(display_), title_)) window_ = found;
        refreshSize();
    }

public:
    void refreshSize() {
        XWindowAttributes attributes;
        if (window_ && XGetWindowAttributes(display_, window_, &attributes)) {
            width_ = attributes.width;
            height_ = attributes.height;
        }
    }

private:
    bool hasProperty(::Window window, const char* name) {
        Atom type = 0;
        int format = 0;
        unsigned long items = 0, after = 0;
        unsigned char* data = nullptr;
        bool found = XGetWindowProperty(display_, window, XInternAtom(display_, name, False), 0, 1, False,
                                        AnyPropertyType, &type, &format, &items, &after, &data) == Success &&
                     type != 0;
        if (data) XFree(data);
        return found;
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
            screen.refreshSize();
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

// The astigmatism test, as the desktop window lays it out (no safe-area insets): its card's Start
// button, the description's Start button, the instruction popup's button (Next on both pages of the
// first popup, OK on the eye switch), the Yes card, the result's Done button; the card's check mark.
constexpr double kCardStartX = 105, kCardStartY = 690;
constexpr double kDescriptionStartX = 195, kDescriptionStartY = 784;
constexpr double kPopupButtonX = 195, kPopupButtonY = 540;
constexpr double kYesX = 120, kYesY = 789;
// Away from the tab bar's hearing item, which a repeated click would reach once the grid is back.
constexpr double kDoneX = 120, kDoneY = 774;
constexpr double kMarkX = 158, kMarkY = 541;
// The acuity card's Start button, and a box around the acuity test's letter, clear of the bars.
constexpr double kAcuityStartX = 285, kAcuityStartY = 250;
constexpr double kLetterLeft = 60, kLetterTop = 120, kLetterRight = 330, kLetterBottom = 600;
// The instruction popup's illustration (the hand over an eye moves for as long as it shows).
constexpr double kIllustrationTop = 330, kIllustrationBottom = 500;

bool descriptionIsShown(AppWindow& screen) {
    return screen.at(5, 5).near(kSilver) && screen.at(100, kDescriptionStartY).near(kGrass);
}
// The instruction popup's card over the dimmed test, on page `page` (0 or 1) of its page dots, or
// without dots (the eye switch) when `page` is negative.
bool popupIsShown(AppWindow& screen, int page) {
    if (!screen.at(50, 450).near(kWhite) || !screen.at(120, kPopupButtonY).near(kBlue)) return false;
    if (page < 0) return screen.at(183, 491).near(kWhite) && screen.at(207, 491).near(kWhite);
    return screen.at(page == 0 ? 183 : 207, 491).near(kBlue);
}
bool questionIsShown(AppWindow& screen) {
    return screen.at(5, 5).near(kWhite) && screen.at(70, kYesY).near(kBlue) &&
           screen.at(120, kPopupButtonY).near(kWhite);
}
bool resultIsShown(AppWindow& screen) {
    return screen.at(5, 5).near(kWhite) && screen.at(195, 760).near(kBlue) &&
           !screen.at(70, kYesY).near(kBlue);
}
bool astigmatismIsMarked(AppWindow& screen) {
    return screen.at(kMarkX, kMarkY).near(kCheckBlue, 10);
}

// What a sanitizer writes when it finds a fault; the process's error output must hold none of it.
bool hasSanitizerReport(const std::string& errors) {
    for (const char* marker : {"ERROR: AddressSanitizer", "ERROR: LeakSanitizer",
                               "runtime error:", "ERROR: UndefinedBehaviorSanitizer"})
        if (errors.find(marker) != std::string::npos) return true;
    return false;
}

// Answers the tracking prompt over the consent screen with "Allow", the lowest button of the
// alert's card (found from the card's bottom edge in the middle); true once home shows.
bool allowTracking(AppWindow& screen) {
    double bottom = 0;
    for (double y = kPointsHigh / 2; y < kPointsHigh; y += 1)
        if (screen.at(kPointsWide / 2, y).near(kWhite)) bottom = y;
    check(bottom > kPointsHigh / 2, "the alert's card is found");
    return bottom > kPointsHigh / 2 &&
           clickUntil(screen, kPointsWide / 2, bottom - 22, [&] { return homeIsShown(screen); });
}

// Destroys the window from another client, as a session tool does: xdotool windowclose.
bool destroyFromOutside(::Window window) {
    std::vector<std::string> args{"xdotool", "windowclose", std::to_string(window)};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawnp(&pid, "xdotool", nullptr, nullptr, argv.data(), environ) != 0) return false;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool onboardedAndAllowed(const std::string& preferences) {
    return (preferences.find("\"is-onboard\":true") != std::string::npos ||
            preferences.find("\"is-onboard\": true") != std::string::npos) &&
           preferences.find("authorized") != std::string::npos;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <vistrel> <screenshot folder> [--destroyed-launches N]\n", argv[0]);
        return 2;
    }
    fs::path binary = argv[1];
    fs::path shots = argv[2];
    int destroyedLaunches = 0;
    if (argc >= 5 && std::string(argv[3]) == "--destroyed-launches") destroyedLaunches = std::atoi(argv[4]);
    fs::create_directories(shots);
    char pattern[] = "/tmp/vistrel-window-XXXXXX";
    if (!mkdtemp(pattern)) return 2;
    fs::path home = pattern;
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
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
        // 390 x 844 points at one scale, in the whole pixels they cover: the width follows from the
        // height.
        check(kPointsWide * screen.scale() - screen.width() > -1e-6 &&
                  kPointsWide * screen.scale() - screen.width() < 1,
              "the window is 390 x 844 points at one scale (" + std::to_string(screen.width()) + " x " +
                  std::to_string(screen.height()) + " pixels)");
        std::string placement;
        bool fits = screen.fitsTheScreen(placement);
        check(fits, "the whole window lies in the usable area: " + placement);
        bool prompt = screen.waitFor([&] {
            return screen.at(5, 5).near(kDimmedSilver, 10) &&
                   screen.at(kPointsWide / 2 - 125, kPointsHigh / 2).near(kWhite);
        });
        check(prompt, "the tracking prompt dims the consent screen");
        screen.save(shots / "1-consent-prompt.png");

        check(allowTracking(screen), "a click on Allow leads to the home screen, vision selected");
        screen.save(shots / "2-home-vision.png");
        // The whole screen: the window's place on it and the window manager's frame.
        screen.saveScreen(shots / "2-screen.png");

        // The astigmatism test, one question per eye, clicked through from its card to Done.
        check(!astigmatismIsMarked(screen), "no test is marked on a fresh installation");
        check(clickUntil(screen, kCardStartX, kCardStartY, [&] { return descriptionIsShown(screen); }),
              "Start on the astigmatism card opens its description");
        screen.waitUntilStill();
        screen.save(shots / "3-astigmatism-description.png");
        check(clickUntil(screen, kDescriptionStartX, kDescriptionStartY,
                         [&] { return popupIsShown(screen, 0); }),
              "Start on the description opens the test under its first instruction");
        screen.waitUntilStill(kIllustrationTop, kIllustrationBottom);
        screen.save(shots / "4-astigmatism-instruction.png");
        check(clickUntil(screen, kPopupButtonX, kPopupButtonY, [&] { return popupIsShown(screen, 1); }),
              "Next turns to the instruction to cover the right eye");
        screen.waitUntilStill(kIllustrationTop, kIllustrationBottom);
        check(clickUntil(screen, kPopupButtonX, kPopupButtonY, [&] { return questionIsShown(screen); }),
              "Next again leaves the instructions for the question");
        screen.waitUntilStill();
        screen.save(shots / "5-astigmatism-question.png");
        check(clickUntil(screen, kYesX, kYesY, [&] { return popupIsShown(screen, -1); }),
              "Yes for the left eye leads to the instruction to cover the left eye");
        screen.waitUntilStill(kIllustrationTop, kIllustrationBottom);
        screen.save(shots / "6-astigmatism-eye-switch.png");
        check(clickUntil(screen, kPopupButtonX, kPopupButtonY, [&] { return questionIsShown(screen); }),
              "OK shows the question again for the right eye");
        screen.waitUntilStill();
        check(clickUntil(screen, kYesX, kYesY, [&] { return resultIsShown(screen); }),
              "Yes for the right eye leads to the result");
        screen.waitUntilStill();
        screen.save(shots / "7-astigmatism-result.png");
        check(clickUntil(screen, kDoneX, kDoneY,
                         [&] { return homeIsShown(screen) && astigmatismIsMarked(screen); }),
              "Done returns to the grid, the astigmatism card marked");
        screen.waitUntilStill();
        screen.save(shots / "8-home-astigmatism-marked.png");

        check(clickUntil(screen, itemX(1), kItemY, [&] { return cursorUnder(screen, 1); }),
              "a click on the hearing item moves the cursor under it");
        std::this_thread::sleep_for(std::chrono::milliseconds(400));  // the cursor's spring settles
        screen.save(shots / "9-home-hearing.png");
        check(clickUntil(screen, itemX(2), kItemY, [&] { return cursorUnder(screen, 2); }),
              "a click on the profile item moves the cursor under it");
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        screen.save(shots / "10-home-profile.png");

        // The acuity test's first letter, at level 0.1: as high on the screen as the screen's
        // density makes 0.169 inches, whatever the scale the window is drawn at.
        check(clickUntil(screen, itemX(0), kItemY, [&] { return homeIsShown(screen); }),
              "a click on the vision item brings the grid back");
        screen.waitUntilStill();
        check(clickUntil(screen, kAcuityStartX, kAcuityStartY, [&] { return descriptionIsShown(screen); }),
              "Start on the acuity card opens its description");
        screen.waitUntilStill();
        check(clickUntil(screen, kDescriptionStartX, kDescriptionStartY,
                         [&] { return popupIsShown(screen, 0); }),
              "Start on the description opens the acuity test under its first instruction");
        screen.waitUntilStill(kIllustrationTop, kIllustrationBottom);
        check(clickUntil(screen, kPopupButtonX, kPopupButtonY, [&] { return popupIsShown(screen, 1); }),
              "Next turns to the instruction to cover the right eye");
        screen.waitUntilStill(kIllustrationTop, kIllustrationBottom);
        check(clickUntil(screen, kPopupButtonX, kPopupButtonY, [&] { return questionIsShown(screen); }),
              "Next again shows the first letter");
        screen.waitUntilStill();
        screen.save(shots / "11-acuity-first-letter.png");
        const double expected = screen.pixelsPerInch() * kLetterInches;
        const double drawn = screen.inkHeight(kLetterLeft, kLetterTop, kLetterRight, kLetterBottom, kAsh);
        char letter[160];
        std::snprintf(
            letter, sizeof letter,
            "the letter at 0.1 is %.2f device pixels high, %.2f for %.4f inches at %.2f pixels per inch "
            "(scale %.5f)",
            drawn, expected, kLetterInches, screen.pixelsPerInch(), screen.scale());
        check(std::abs(drawn - expected) <= std::max(0.01 * expected, 1.0), letter);

        screen.close();
        auto status = app.waitForExit();
        check(status == 0, "closing the window ends vistrel with status 0 (got " +
                               (status ? std::to_string(*status) : std::string("no exit")) + ")");
        check(onboardedAndAllowed(contents(home / "data" / "vistrel" / "user-defaults.json")),
              "the preferences keep the user onboarded and the answer");
        check(!hasSanitizerReport(contents(home / "first-launch.err")),
              "the first launch leaves no sanitizer report");
    }
    {
        // The second launch over the same folders goes straight to the home screen; a vistrel:// URL
        // on its command line reaches the open-URL path.
        App app(binary, home, true, home / "second-launch.err", {"vistrel://home?from=window-test"});
        check(screen.findWindow("Vistrel"), "the second launch shows its window");
        check(screen.waitFor([&] { return homeIsShown(screen); }), "the second launch shows home, no prompt");
        check(astigmatismIsMarked(screen), "the astigmatism card is still marked");
        screen.save(shots / "12-second-launch.png");
        screen.close();
        check(app.waitForExit() == 0, "the second launch ends with status 0");
        check(!hasSanitizerReport(contents(home / "second-launch.err")),
              "the second launch leaves no sanitizer report");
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

    if (destroyedLaunches > 0) {
        // Another client destroys the window: the program ends as a close ends it, with status 0
        // and its preferences written. The first launch, on a fresh installation, answers the
        // prompt before; the others are destroyed as soon as home shows.
        fs::path fresh = home / "destroyed";
        int ended = 0;
        for (int launch = 1; launch <= destroyedLaunches; ++launch) {
            App app(binary, fresh, true, home / "destroyed.err");
            bool shown = screen.findWindow("Vistrel");
            if (launch == 1) {
                shown = shown && screen.waitFor([&] { return screen.at(5, 5).near(kDimmedSilver, 10); }) &&
                        allowTracking(screen);
            } else {
                shown = shown && screen.waitFor([&] { return homeIsShown(screen); });
            }
            bool destroyed = destroyFromOutside(screen.id());
            auto status = app.waitForExit();
            auto errors = contents(home / "destroyed.err");
            bool clean = !hasSanitizerReport(errors) && errors.find("X Error") == std::string::npos;
            check(shown && destroyed && status == 0 && clean,
                  "launch " + std::to_string(launch) +
                      ": its window destroyed from outside, vistrel ends with status " +
                      (status ? std::to_string(*status) : std::string("(none)")) +
                      (clean ? "" : ", with an error on its output: " + errors.substr(0, 300)));
            if (status == 0) ++ended;
            if (launch == 1)
                check(onboardedAndAllowed(contents(fresh / "data" / "vistrel" / "user-defaults.json")),
                      "the preferences keep the answer given before the window was destroyed");
        }
        std::printf("%d of %d launches whose window was destroyed from outside ended with status 0\n", ended,
                    destroyedLaunches);
    }

    XCloseDisplay(display);
    std::error_code ignored;
    fs::remove_all(home, ignored);
    auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    std::printf("%s in %.1f s, screenshots in %s\n", failures ? "FAILED" : "passed", seconds, shots.c_str());
    return failures ? 1 : 0;
}
