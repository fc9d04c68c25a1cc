// Starts the built vistrel twice over the same folders in a virtual X server on a private session
// bus, as a person would from the menu, a terminal or a vistrel:// link: the second start hands its
// link to the running program and ends with status 0, one window stays, and the link reaches the
// running program's open-URL path (the local stand-in of the Facebook SDK records it in the call log
// of the data folder). Two started at the same moment on a fresh installation ask the tracking
// question once and log one "Tracking Permision". Without a session bus, the second start says in
// one line that Vistrel is already running and ends with another status. Every program that shows
// its window ends with status 0 when the window is closed, and no run leaves a sanitizer report.
// Run by run-single-instance-test.sh under dbus-run-session and Xvfb; exits 0 when every step held.

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

extern char** environ;

namespace fs = std::filesystem;

namespace {

constexpr double kPointsWide = 390;
constexpr double kPointsHigh = 844;
// Generous: a sanitizer build starts slowly.
constexpr auto kPatience = std::chrono::seconds(30);

int failures = 0;

const auto began = std::chrono::steady_clock::now();

void check(bool condition, const std::string& what) {
    auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    std::printf("%s %5.1f s  %s\n", condition ? "ok:  " : "FAIL:", seconds, what.c_str());
    if (!condition) ++failures;
}

bool waitFor(const std::function<bool()>& condition, std::chrono::milliseconds patience = kPatience) {
    auto deadline = std::chrono::steady_clock::now() + patience;
    while (std::chrono::steady_clock::now() < deadline) {
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return condition();
}

std::string contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) result.push_back(line);
    return result;
}

std::size_t linesWith(const fs::path& file, const std::vector<std::string>& parts) {
    std::size_t count = 0;
    for (const auto& line : lines(contents(file))) {
        bool all = true;
        for (const auto& part : parts) all = all && line.find(part) != std::string::npos;
        if (all) ++count;
    }
    return count;
}

bool hasSanitizerReport(const std::string& errors) {
    for (const char* marker : {"ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:",
                               "ERROR: UndefinedBehaviorSanitizer", "WARNING: ThreadSanitizer"})
        if (errors.find(marker) != std::string::npos) return true;
    return false;
}

// One vistrel process with user folders of its own under `home`.
class App {
public:
    App(const fs::path& binary, const fs::path& home, const fs::path& errors,
        std::vector<std::string> arguments = {}, std::vector<std::pair<std::string, std::string>> extra = {})
        : errors_(errors) {
        fs::create_directories(errors.parent_path());
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e) {
            std::string entry = *e;
            auto name = entry.substr(0, entry.find('='));
            bool replaced = false;
            for (const auto& [key, value] : extra) replaced = replaced || key == name;
            if (replaced || name == "HOME" || (name.rfind("XDG_", 0) == 0 && name != "XDG_RUNTIME_DIR") ||
                name == "WAYLAND_DISPLAY" || name == "VISTREL_UNDER_TESTS")
                continue;
            env.push_back(entry);
        }
        env.push_back("HOME=" + home.string());
        env.push_back("XDG_DATA_HOME=" + (home / "data").string());
        env.push_back("XDG_CONFIG_HOME=" + (home / "config").string());
        env.push_back("XDG_CACHE_HOME=" + (home / "cache").string());
        env.push_back("SDL_AUDIODRIVER=dummy");
        for (const auto& [key, value] : extra) env.push_back(key + "=" + value);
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
        started_ = std::chrono::steady_clock::now();
        if (posix_spawn(&pid_, path.c_str(), &actions, nullptr, argv.data(), envp.data()) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~App() {
        if (pid_ > 0 && !status_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    bool started() const { return pid_ > 0; }
    // The exit status, once the process has ended.
    std::optional<int> poll() {
        int status = 0;
        if (!status_ && pid_ > 0 && waitpid(pid_, &status, WNOHANG) == pid_) {
            status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            ended_ = std::chrono::steady_clock::now();
        }
        return status_;
    }
    std::optional<int> waitForExit() {
        waitFor([&] { return poll().has_value(); });
        return status_;
    }
    // From the start to the end of the process.
    double seconds() const { return std::chrono::duration<double>(ended_ - started_).count(); }
    std::string errors() const { return contents(errors_); }

private:
    fs::path errors_;
    pid_t pid_ = -1;
    std::optional<int> status_;
    std::chrono::steady_clock::time_point started_, ended_;
};

// The windows titled "Vistrel" that are on screen.
class VistrelWindows {
public:
    explicit VistrelWindows(Display* display) : display_(display) {}

    std::vector<::Window> windows() {
        std::vector<::Window> found;
        collect(DefaultRootWindow(display_), found);
        return found;
    }

    // Waits for exactly one window, and takes it as the one to look at and click.
    bool findTheWindow() {
        return waitFor([&] {
            auto found = windows();
            if (found.size() != 1) return false;
            window_ = found[0];
            XWindowAttributes attributes;
            if (!XGetWindowAttributes(display_, window_, &attributes)) return false;
            width_ = attributes.width;
            return true;
        });
    }

    double scale() const { return width_ / kPointsWide; }

    // The colour at a point of the window (in points), as 0xRRGGBB.
    std::optional<unsigned long> pixel(double x, double y) {
        auto* image = XGetImage(display_, window_, int(std::lround(x * scale())),
                                int(std::lround(y * scale())), 1, 1, AllPlanes, ZPixmap);
        if (!image) return std::nullopt;
        unsigned long value = XGetPixel(image, 0, 0) & 0xFFFFFF;
        XDestroyImage(image);
        return value;
    }
    bool isWhite(double x, double y) { return pixel(x, y) == 0xFFFFFFul; }
    // The consent screen's silver under the alert's dimming (black at 40 %).
    bool isDimmedSilver(double x, double y) {
        auto value = pixel(x, y);
        if (!value) return false;
        auto near = [&](int shift, int expected) {
            return std::abs(int((*value >> shift) & 0xFF) - expected) <= 10;
        };
        return near(16, 0x91) && near(8, 0x92) && near(0, 0x94);
    }

    bool click(double x, double y) {
        std::vector<std::string> args{"xdotool",
                                      "mousemove",
                                      "--window",
                                      std::to_string(window_),
                                      std::to_string(int(std::lround(x * scale()))),
                                      std::to_string(int(std::lround(y * scale()))),
                                      "click",
                                      "1"};
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        pid_t pid = -1;
        if (posix_spawnp(&pid, "xdotool", nullptr, nullptr, argv.data(), environ) != 0) return false;
        int status = 0;
        waitpid(pid, &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    // As the window manager's close button does.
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
    void collect(::Window under, std::vector<::Window>& found) {
        char* name = nullptr;
        if (XFetchName(display_, under, &name) && name) {
            bool match = std::string(name) == "Vistrel";
            XFree(name);
            XWindowAttributes attributes;
            if (match && XGetWindowAttributes(display_, under, &attributes) &&
                attributes.map_state == IsViewable)
                found.push_back(under);
        }
        ::Window root = 0, parent = 0, *children = nullptr;
        unsigned count = 0;
        if (XQueryTree(display_, under, &root, &parent, &children, &count)) {
            for (unsigned i = 0; i < count; ++i) collect(children[i], found);
            if (children) XFree(children);
        }
    }

    Display* display_;
    ::Window window_ = 0;
    int width_ = 0;
};

int ignoreXErrors(Display*, XErrorEvent*) {
    return 0;
}

// Closes the running program's window; it must end with status 0 and no sanitizer report.
void closeAndCheck(VistrelWindows& screen, App& app, const std::string& which) {
    screen.close();
    check(app.waitForExit() == 0, which + " ends with status 0 when its window is closed");
    check(!hasSanitizerReport(app.errors()), which + " leaves no sanitizer report");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <vistrel>\n", argv[0]);
        return 2;
    }
    fs::path binary = argv[1];
    char pattern[] = "/tmp/vistrel-single-XXXXXX";
    if (!mkdtemp(pattern)) return 2;
    fs::path root = pattern;
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    XSetErrorHandler(ignoreXErrors);
    VistrelWindows screen(display);

    {
        // One installation: the second start hands its link over.
        const fs::path home = root / "one";
        const fs::path calls = home / "data" / "vistrel" / "sdk-events.jsonl";
        App first(binary, home, home / "first.err");
        check(first.started() && screen.findTheWindow(), "the first start shows its window");

        const std::string link = "vistrel://promo/handed-over?from=second-start";
        const std::string length = "\"urlLength\":" + std::to_string(link.size());
        App second(binary, home, home / "second.err", {link});
        auto status = second.waitForExit();
        check(status == 0, "the second start ends with status 0 (status " +
                               (status ? std::to_string(*status) : std::string("none")) + ", after " +
                               std::to_string(second.seconds()) + " s)");
        check(second.errors().empty(), "the second start says nothing: " + second.errors());
        check(screen.windows().size() == 1, "one window is on screen");
        check(waitFor([&] {
                  return linesWith(calls, {"\"openUrl\"", "\"scheme\":\"vistrel\"", length}) == 1;
              }),
              "its link reached the first program's open-URL path once (the call log records it)");

        App third(binary, home, home / "third.err");
        check(third.waitForExit() == 0, "a third start without a link ends with status 0 too");
        check(screen.windows().size() == 1, "still one window");
        check(linesWith(calls, {"\"openUrl\""}) == 1, "a start without a link opens nothing");
        closeAndCheck(screen, first, "the first program");
        check(!hasSanitizerReport(second.errors()) && !hasSanitizerReport(third.errors()),
              "the later starts leave no sanitizer report");
    }

    {
        // A fresh installation, two started at the same moment: one asks, once.
        const fs::path home = root / "together";
        const fs::path calls = home / "data" / "vistrel" / "sdk-events.jsonl";
        App a(binary, home, home / "a.err");
        App b(binary, home, home / "b.err");
        check(waitFor([&] { return a.poll().has_value() || b.poll().has_value(); }), "one of the two ends");
        App& ended = a.poll() ? a : b;
        App& running = a.poll() ? b : a;
        check(ended.poll() == 0, "it ends with status 0");
        check(!running.poll().has_value(), "the other runs");
        check(screen.findTheWindow(), "one window is on screen");

        // The question dims the consent screen; "Allow" is the lowest button of the alert's card.
        check(waitFor([&] {
                  return screen.isDimmedSilver(5, 5) &&
                         screen.isWhite(kPointsWide / 2 - 125, kPointsHigh / 2);
              }),
              "the tracking question is asked");
        double bottom = 0;
        for (double y = kPointsHigh / 2; y < kPointsHigh; y += 1)
            if (screen.isWhite(kPointsWide / 2, y)) bottom = y;
        check(bottom > kPointsHigh / 2, "the alert's card is found");
        check(screen.click(kPointsWide / 2, bottom - 22), "Allow is clicked");
        check(waitFor([&] { return linesWith(calls, {"Tracking Permision"}) > 0; }), "the answer is logged");
        // Whatever else would still come in this time (a second question's answer) would be logged too.
        std::this_thread::sleep_for(std::chrono::seconds(1));
        closeAndCheck(screen, running, "the program");
        auto logged = lines(contents(calls));
        std::size_t tracking = 0, services = 0;
        std::vector<std::string> seen;
        for (const auto& line : logged) {
            if (line.find("Tracking Permision") == std::string::npos) continue;
            ++tracking;
            auto service = line.substr(0, line.find(",\"operation\""));
            bool again = false;
            for (const auto& s : seen) again = again || s == service;
            if (!again) seen.push_back(service), ++services;
        }
        check(tracking > 0 && tracking == services, "\"Tracking Permision\" is logged once (" +
                                                        std::to_string(tracking) + " lines for " +
                                                        std::to_string(services) + " services)");
        check(!hasSanitizerReport(ended.errors()), "the start that ended leaves no sanitizer report");
    }

    {
        // No session bus: the address names nothing and the runtime folder has no bus in it.
        const fs::path home = root / "nobus";
        fs::create_directories(home / "run");
        std::vector<std::pair<std::string, std::string>> noBus{
            {"DBUS_SESSION_BUS_ADDRESS", "unix:path=" + (home / "no-bus").string()},
            {"XDG_RUNTIME_DIR", (home / "run").string()}};
        App first(binary, home, home / "first.err", {}, noBus);
        check(first.started() && screen.findTheWindow(),
              "without a session bus the first start shows its window");
        App second(binary, home, home / "second.err", {"vistrel://promo"}, noBus);
        auto status = second.waitForExit();
        check(status && *status != 0, "the second start ends with a status other than 0 (" +
                                          (status ? std::to_string(*status) : std::string("none")) + ")");
        auto said = lines(second.errors());
        check(said.size() == 1 && said[0].find("Vistrel is already running") != std::string::npos,
              "it says in one line that Vistrel is already running: " + second.errors());
        check(screen.windows().size() == 1, "one window is on screen");
        closeAndCheck(screen, first, "the first program");
    }

    XCloseDisplay(display);
    std::error_code ignored;
    if (failures == 0) fs::remove_all(root, ignored);
    std::printf("%s\n", failures == 0 ? "every step held" : "some steps failed");
    return failures == 0 ? 0 : 1;
}
