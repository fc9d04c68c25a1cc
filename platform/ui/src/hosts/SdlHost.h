#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "hosts/WindowFit.h"
#include "ui/geometry/Point.h"
#include "ui/geometry/Size.h"
#include "ui/rendering/Renderer.h"

struct SDL_KeyboardEvent;
struct SDL_Surface;
struct SDL_Window;

namespace ui {

class ApplicationDelegate;
class Window;

// Runs the application in a desktop window: a portrait window the size of a phone screen, drawn at
// the largest scale at which the whole window, the window manager's frame included, fits the usable
// area of its display (fitted again when it moves to another display), mouse and touch input
// turned into touches, Ctrl+Shift+Z into the shake, Escape into a key press (Window::keyDown), the
// main queue on the system clock, and became-active when the window gains focus. It paints and shows only the
// pixels that changed, frames come at up to 120 a second while something animates, and an idle window sleeps
// until input, a delayed block or a block from another thread. A window destroyed by another client ends the
// run as a close does. Without a display (neither DISPLAY nor WAYLAND_DISPLAY set, and no SDL_VIDEODRIVER
// chosen) it says so in one line and opens nothing. VISTREL_TRACE_STARTUP=1 makes it say when the first frame
// was shown.
class SdlHost {
public:
    struct Options {
        std::string title = "Vistrel";
        Size size{390, 844};
        // Pixels per point where the window fits; from the display's DPI when not given. A display
        // too small for it gets the largest scale that fits.
        std::optional<double> scale;
        // Runs after each frame is shown (tests watch the window with it).
        std::function<void(SdlHost&)> afterFrame;
        // Handed to the application once it has launched, before it becomes active, as URLs that
        // another program opened with it.
        std::vector<std::string> urls;
    };

    explicit SdlHost(Options options);
    SdlHost() : SdlHost(Options{}) {}
    ~SdlHost();
    SdlHost(const SdlHost&) = delete;
    SdlHost& operator=(const SdlHost&) = delete;

    // Launches the delegate (which makes the key window) and runs until the window closes or
    // quit() is called. Returns the process's exit status.
    int run(std::shared_ptr<ApplicationDelegate> delegate);
    // Ends the run loop; safe from any thread.
    void quit();

    double scale() const { return scale_; }
    // Where the window was put last, and at which scale.
    const WindowFit& fit() const { return fit_; }
    std::shared_ptr<Window> window() const;
    SDL_Window* sdlWindow() const { return sdlWindow_; }
    // The last frame shown.
    const Renderer& renderer() const { return renderer_; }
    bool saveFrame(const std::filesystem::path& path) const { return renderer_.writePng(path); }

private:
    bool setUp();
    void handleEvents(int timeoutMs);
    void handleKey(const SDL_KeyboardEvent& key);
    void present(Window& window);
    Point toPoints(double x, double y) const;
    // What the window is fitted to now: its display's usable area and density, the frame drawn
    // around it, and where it is unless `centred`.
    WindowFit::Input fitInput(int display, bool centred) const;
    // Fits the window again when its display, that display's usable area or density, or its
    // frame changed since the last fit; the first fit centres it. Moves and resizes the window,
    // and gives the application a screen of the new scale when it changed.
    void refit(bool centred = false);

    Options options_;
    double scale_ = 1;
    WindowFit fit_;
    // The last fit's inputs but the window's place, which follows the user's moves.
    std::optional<WindowFit::Input> fitted_;
    int display_ = -1;
    double pixelsPerInch_ = 0;
    SDL_Window* sdlWindow_ = nullptr;
    // The X window beneath, 0 for none, and whether another client destroyed it.
    unsigned long xWindow_ = 0;
    bool windowGone_ = false;
    Renderer renderer_;
    std::atomic<bool> quit_{false};
    bool forceRepaint_ = true;
    bool firstFramePresented_ = false;
    // The window surface the last frame went to.
    SDL_Surface* presented_ = nullptr;
};

}  // namespace ui
