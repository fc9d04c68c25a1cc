#include "hosts/SdlHost.h"

#include <SDL.h>
#include <cairo.h>

#include <time.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <vector>

#include "foundation/MainQueue.h"
#include "foundation/SystemClock.h"
#include "hosts/X11Window.h"
#include "hosts/XErrorFilter.h"
#include "ui/Log.h"
#include "ui/animation/FrameScheduler.h"
#include "ui/drawing/PixelDensity.h"
#include "ui/hosts/Application.h"
#include "ui/hosts/Screen.h"
#include "ui/scrolling/ScrollView.h"
#include "ui/views/Window.h"

namespace ui {

namespace {
constexpr int kMouseFinger = 0;
// While something animates, frames come at a high display's rate.
constexpr double kFrameInterval = 1.0 / 120;
// Touch ids of fingers start above the mouse's.
int fingerId(SDL_FingerID id) {
    return 1 + int(std::uint32_t(id) & 0x3FFFFFFF);
}

bool isSet(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

// The video drivers of the display sessions that are there, in SDL's own order of preference; none
// when there is no display. SDL would otherwise fall back to an offscreen window nobody sees.
std::string displayDrivers() {
    std::string drivers;
    if (isSet("DISPLAY")) drivers = "x11";
    if (isSet("WAYLAND_DISPLAY")) drivers += drivers.empty() ? "wayland" : ",wayland";
    return drivers;
}

// With VISTREL_TRACE_STARTUP=1 the first frame shown is said in one line on the standard error, with
// the wall-clock time (CLOCK_REALTIME, which a launching script can read too), for a start-up benchmark.
void traceFirstFrame() {
    const char* trace = std::getenv("VISTREL_TRACE_STARTUP");
    if (!trace || std::string_view(trace) != "1") return;
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    std::fprintf(stderr, "vistrel: first frame presented at %lld.%06ld\n", static_cast<long long>(now.tv_sec),
                 now.tv_nsec / 1000);
    std::fflush(stderr);
}
}  // namespace

SdlHost::SdlHost(Options options) : options_(std::move(options)) {}

SdlHost::~SdlHost() {
    // A window another client destroyed is left as it is, and SDL's video with it, to the end of the
    // process: SDL would hide it before destroying it, and wait for an unmap that never comes.
    if (windowGone_) return;
    if (sdlWindow_) SDL_DestroyWindow(sdlWindow_);
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

std::shared_ptr<Window> SdlHost::window() const {
    return Application::shared().keyWindow();
}

void SdlHost::quit() {
    quit_ = true;
    if (SDL_WasInit(SDL_INIT_EVENTS)) {
        SDL_Event event{};
        event.type = SDL_QUIT;
        SDL_PushEvent(&event);
    }
}

bool SdlHost::setUp() {
    // A driver chosen by the user is theirs to choose (offscreen included).
    if (!isSet("SDL_VIDEODRIVER")) {
        auto drivers = displayDrivers();
        if (drivers.empty()) {
            logWarning("cannot open a window: no display (neither DISPLAY nor WAYLAND_DISPLAY is set)");
            return false;
        }
        SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
    }
    // Frames are painted by Cairo in memory and only copied to the window. SDL's default copies
    // them through an OpenGL texture, which loads a GL driver (on a machine without a GPU a
    // software one, LLVM included) for no gain: most of the start-up time and about 95 MB of
    // resident memory. The window's own framebuffer (X shared memory) takes the copy instead; the
    // hint's environment variable, when set, still wins.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Closing the window, or another client destroying it, must not turn what SDL still asks about
    // it into an X error that ends the process (see XErrorFilter).
    XErrorFilter::install();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        logWarning(std::string("cannot open a window: ") + SDL_GetError());
        return false;
    }
    // Every X event comes as an SDL_SYSWMEVENT as well: SDL says nothing when another client
    // destroys the window.
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    display_ = 0;
    pixelsPerInch_ = PixelDensity::detect(display_).pixelsPerInch;
    fit_ = WindowFit::fit(fitInput(display_, true));
    scale_ = fit_.scale;
    Screen::slot().replace(std::make_shared<Screen>(options_.size, scale_, pixelsPerInch_));
    sdlWindow_ = SDL_CreateWindow(options_.title.c_str(), int(fit_.window.x()), int(fit_.window.y()),
                                  int(fit_.window.width()), int(fit_.window.height()), SDL_WINDOW_SHOWN);
    if (!sdlWindow_) {
        logWarning(std::string("cannot open a window: ") + SDL_GetError());
        return false;
    }
    xWindow_ = X11Window::idOf(sdlWindow_);
    XErrorFilter::watchWindow(xWindow_);
    // The window manager's frame is known once the window shows.
    refit(true);
    return true;
}

WindowFit::Input SdlHost::fitInput(int display, bool centred) const {
    WindowFit::Input input{options_.size, 1, {}, {}, {}};
    if (options_.scale && *options_.scale > 0) {
        input.naturalScale = *options_.scale;
    } else {
        float ddpi = 0;
        input.naturalScale = WindowFit::naturalScale(SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) == 0
                                                         ? std::optional<double>(ddpi)
                                                         : std::nullopt);
    }
    SDL_Rect area{};
    if (SDL_GetDisplayUsableBounds(display, &area) == 0 || SDL_GetDisplayBounds(display, &area) == 0) {
        input.usable = {double(area.x), double(area.y), double(area.w), double(area.h)};
    } else {
        // Nothing is known of the display: nothing limits the window.
        Size natural = WindowFit::pixelSize(options_.size, input.naturalScale);
        input.usable = {0, 0, natural.width, natural.height};
    }
    if (sdlWindow_) {
        int top = 0, left = 0, bottom = 0, right = 0;
        if (SDL_GetWindowBordersSize(sdlWindow_, &top, &left, &bottom, &right) == 0)
            input.frame = {double(top), double(left), double(bottom), double(right)};
        if (!centred) {
            int x = 0, y = 0;
            SDL_GetWindowPosition(sdlWindow_, &x, &y);
            input.at = Point{double(x), double(y)};
        }
    }
    return input;
}

void SdlHost::refit(bool centred) {
    if (!sdlWindow_) return;
    int display = std::max(0, SDL_GetWindowDisplayIndex(sdlWindow_));
    WindowFit::Input input = fitInput(display, centred);
    WindowFit::Input unplaced = input;
    unplaced.at.reset();
    // Only a change of what the window is fitted to moves it: a window the user put half off the
    // screen stays there.
    if (!centred && fitted_ && *fitted_ == unplaced) return;
    fitted_ = unplaced;
    double pixelsPerInch = pixelsPerInch_;
    if (display != display_) pixelsPerInch = PixelDensity::detect(display).pixelsPerInch;
    display_ = display;
    fit_ = WindowFit::fit(input);

    int width = 0, height = 0, x = 0, y = 0;
    SDL_GetWindowSize(sdlWindow_, &width, &height);
    SDL_GetWindowPosition(sdlWindow_, &x, &y);
    if (width != int(fit_.window.width()) || height != int(fit_.window.height()))
        SDL_SetWindowSize(sdlWindow_, int(fit_.window.width()), int(fit_.window.height()));
    if (x != int(fit_.window.x()) || y != int(fit_.window.y()))
        SDL_SetWindowPosition(sdlWindow_, int(fit_.window.x()), int(fit_.window.y()));
    if (fit_.scale == scale_ && pixelsPerInch == pixelsPerInch_) return;
    // Drawn for the new scale, from the next frame on; the layout keeps its points.
    scale_ = fit_.scale;
    pixelsPerInch_ = pixelsPerInch;
    auto screen = std::make_shared<Screen>(options_.size, scale_, pixelsPerInch_);
    Screen::slot().replace(screen);
    for (const auto& window : Application::shared().windows()) window->setScreen(screen);
    forceRepaint_ = true;
}

int SdlHost::run(std::shared_ptr<ApplicationDelegate> delegate) {
    auto clock = std::make_shared<foundation::SystemClock>();
    auto queue = std::make_shared<foundation::MainQueue>(clock);
    foundation::MainQueue::slot().replace(queue);
    if (!setUp()) return 1;
    // A block scheduled from another thread wakes the loop from its wait for events.
    Uint32 wakeEvent = SDL_RegisterEvents(1);
    if (wakeEvent != Uint32(-1))
        queue->setWakeHandler([wakeEvent] {
            SDL_Event event{};
            event.type = wakeEvent;
            SDL_PushEvent(&event);
        });

    auto& application = Application::shared();
    application.setDelegate(std::move(delegate));
    application.finishLaunching();
    auto window = application.keyWindow();
    if (window) {
        window->setScreen(Screen::main());
        window->setSafeAreaInsets({});
        window->setFrame({{0, 0}, options_.size});
    }
    for (const auto& url : options_.urls) application.handleOpenURL(url);
    application.becomeActive();

    double lastFrame = -1e9;
    while (!quit_) {
        // Sleep until input, a block from another thread, the next delayed block, or — while
        // something animates — the next frame; an idle window waits for input alone.
        double now = clock->now();
        std::optional<double> wake = queue->nextDeadline();
        if (forceRepaint_ || (window && window->needsDisplay()))
            wake = now;
        else if (FrameScheduler::shared().isActive())
            wake = std::min(wake.value_or(1e300), lastFrame + kFrameInterval);
        int timeout = -1;
        if (wake) timeout = int(std::clamp(std::ceil((*wake - now) * 1000), 0.0, 3600000.0));
        handleEvents(timeout);
        if (quit_) break;
        queue->runDue();
        now = clock->now();
        FrameScheduler::shared().tick(now);
        if (!window || !window->isVisible()) window = application.keyWindow();
        if (!window) continue;
        window->layoutPass();
        if (window->needsDisplay() || forceRepaint_) {
            lastFrame = now;
            present(*window);
            if (options_.afterFrame) options_.afterFrame(*this);
        }
    }
    queue->setWakeHandler(nullptr);
    application.resignActive();
    return 0;
}

Point SdlHost::toPoints(double x, double y) const {
    return {x / scale_, y / scale_};
}

void SdlHost::handleEvents(int timeoutMs) {
    SDL_Event event;
    if (timeoutMs < 0 ? !SDL_WaitEvent(&event) : !SDL_WaitEventTimeout(&event, timeoutMs)) return;
    auto window = this->window();
    auto& application = Application::shared();
    do {
        double now = foundation::MainQueue::main()->now();
        switch (event.type) {
            case SDL_QUIT:
                quit_ = true;
                break;
            case SDL_SYSWMEVENT:
                // Destroyed by another client: the end of the run, as a close. What SDL still asks
                // of the X server about the window fails, and says nothing more.
                if (X11Window::isDestroyedBy(event, xWindow_)) {
                    XErrorFilter::windowGone(xWindow_);
                    windowGone_ = true;
                    quit_ = true;
                } else if (X11Window::isFrameChangedBy(event, xWindow_)) {
                    // The frame may come after the window showed, and after its last move.
                    refit();
                }
                break;
            case SDL_DISPLAYEVENT:
                refit();
                break;
            case SDL_WINDOWEVENT:
                switch (event.window.event) {
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        application.becomeActive();
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        application.resignActive();
                        break;
                    case SDL_WINDOWEVENT_EXPOSED:
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                    case SDL_WINDOWEVENT_RESTORED:
                        forceRepaint_ = true;
                        break;
                    case SDL_WINDOWEVENT_CLOSE:
                        quit_ = true;
                        break;
                    // The window manager's frame comes with a move; a move may take the window to
                    // another display.
                    case SDL_WINDOWEVENT_SHOWN:
                    case SDL_WINDOWEVENT_MOVED:
                    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
                        refit();
                        break;
                }
                break;
            case SDL_KEYDOWN:
                handleKey(event.key);
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (window && event.button.button == SDL_BUTTON_LEFT &&
                    event.button.which != SDL_TOUCH_MOUSEID)
                    window->touchDown(kMouseFinger, toPoints(event.button.x, event.button.y), now);
                break;
            case SDL_MOUSEMOTION:
                if (window && (event.motion.state & SDL_BUTTON_LMASK) &&
                    event.motion.which != SDL_TOUCH_MOUSEID)
                    window->touchMove(kMouseFinger, toPoints(event.motion.x, event.motion.y), now);
                break;
            case SDL_MOUSEBUTTONUP:
                if (window && event.button.button == SDL_BUTTON_LEFT &&
                    event.button.which != SDL_TOUCH_MOUSEID)
                    window->touchUp(kMouseFinger, toPoints(event.button.x, event.button.y), now);
                break;
            case SDL_MOUSEWHEEL: {
                if (!window) break;
                // Away from the user scrolls up: the content offset falls.
                double flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1 : 1;
                Point delta{flip * event.wheel.preciseX * ScrollView::wheelStep,
                            -flip * event.wheel.preciseY * ScrollView::wheelStep};
                ScrollView::routeScrollWheel(*window, toPoints(event.wheel.mouseX, event.wheel.mouseY),
                                             delta);
                break;
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                if (!window) break;
                Point p{event.tfinger.x * options_.size.width, event.tfinger.y * options_.size.height};
                int id = fingerId(event.tfinger.fingerId);
                if (event.type == SDL_FINGERDOWN)
                    window->touchDown(id, p, now);
                else if (event.type == SDL_FINGERMOTION)
                    window->touchMove(id, p, now);
                else
                    window->touchUp(id, p, now);
                break;
            }
        }
    } while (!quit_ && SDL_PollEvent(&event));
}

void SdlHost::handleKey(const SDL_KeyboardEvent& key) {
    // Held keys repeat nothing.
    if (key.repeat) return;
    if (key.keysym.sym == SDLK_ESCAPE) {
        if (auto window = this->window()) window->keyDown(KeyboardHIDUsage::keyboardEscape);
        return;
    }
    // The shake of a phone, as a chord no one presses by chance.
    const auto mod = key.keysym.mod;
    bool chord = (mod & KMOD_CTRL) && (mod & KMOD_SHIFT) && !(mod & (KMOD_ALT | KMOD_GUI));
    if (key.keysym.sym != SDLK_z || !chord) return;
    if (auto window = this->window()) window->motionEnded(EventSubtype::motionShake);
}

void SdlHost::present(Window& window) {
    // The renderer keeps the whole last frame: an uncovered window shows it all again.
    if (forceRepaint_) presented_ = nullptr;
    renderer_.render(window, options_.size, scale_);
    window.clearNeedsDisplay();
    forceRepaint_ = false;
    SDL_Surface* target = SDL_GetWindowSurface(sdlWindow_);
    if (!target) return;
    // A new window surface holds nothing of the last frame.
    bool whole = target != presented_;
    presented_ = target;
    std::vector<SDL_Rect> rects;
    if (whole) {
        rects.push_back({0, 0, renderer_.pixelWidth(), renderer_.pixelHeight()});
    } else {
        for (const Rect& r : renderer_.damage())
            rects.push_back({int(r.x()), int(r.y()), int(r.width()), int(r.height())});
    }
    if (rects.empty()) return;
    cairo_surface_t* frame = renderer_.surface();
    SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(
        cairo_image_surface_get_data(frame), cairo_image_surface_get_width(frame),
        cairo_image_surface_get_height(frame), 32, cairo_image_surface_get_stride(frame),
        SDL_PIXELFORMAT_ARGB8888);
    if (!source) return;
    for (auto& r : rects) {
        SDL_Rect to = r;
        SDL_BlitSurface(source, &r, target, &to);
    }
    SDL_FreeSurface(source);
    SDL_UpdateWindowSurfaceRects(sdlWindow_, rects.data(), int(rects.size()));
    if (!firstFramePresented_) {
        firstFramePresented_ = true;
        traceFirstFrame();
    }
}

}  // namespace ui
