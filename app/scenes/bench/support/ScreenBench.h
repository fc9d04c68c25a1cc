#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>

#include "testsupport/FakeWorld.h"
#include "ui/controllers/ViewController.h"
#include "ui/hosts/HeadlessHost.h"
#include "ui/rendering/Renderer.h"
#include "ui/views/View.h"

namespace vistrel::bench {

// What the user does on a screen to open another over it (a sheet, a page), as its own tap would;
// it may animate.
using ScreenAction = std::function<void(ui::ViewController& screen)>;

// One screen of the application as its user sees it, on the phone profile at a scale, in a world
// of the benchmark's own, painted frame by frame by a renderer that keeps its last frame, as the
// window's host paints it.
class ScreenBench {
public:
    explicit ScreenBench(double scale);
    ~ScreenBench();

    // Shows `screen` as the window's root and leaves the instruction it opens with, if any.
    void show(std::shared_ptr<ui::ViewController> screen);
    // Shows `screen` as above, then does `open` on it and leaves what it opened on top, settled.
    void show(std::shared_ptr<ui::ViewController> screen, const ScreenAction& open);
    // Runs frames until no presentation or dismissal is under way.
    void settle();
    // One frame as the host makes it: the clock moves on by a sixtieth of a second, due blocks,
    // animations and layout run, and what changed is painted.
    void frame();
    // A finger taps the middle of `view`, down and up before the next frame.
    void tap(const ui::View& view);
    // Labels the benchmark, with the share of frames that painted anything ("painted") and the
    // share of the window an average frame painted ("area").
    void report(benchmark::State& state, const std::string& what) const;

    // The world the benchmark's screens are made with.
    const std::shared_ptr<vistrel::AppWorld>& world() const { return world_.world; }
    ui::HeadlessHost& host() { return host_; }
    ui::Renderer& renderer() { return renderer_; }
    const std::shared_ptr<ui::ViewController>& screen() const { return screen_; }
    // The screen the user sees on top: the shown one, or what is presented over it.
    std::shared_ptr<ui::ViewController> top() const;

private:
    testsupport::FakeWorld world_;
    ui::HeadlessHost host_;
    ui::Renderer renderer_;
    std::shared_ptr<ui::ViewController> screen_;
    long frames_ = 0;
    long paintedFrames_ = 0;
    double paintedShare_ = 0;
};

// Makes a screen with the world it is given.
using ScreenMaker =
    std::function<std::shared_ptr<ui::ViewController>(const std::shared_ptr<vistrel::AppWorld>& world)>;
// A view of the shown screen (a button to press, a view to move).
using ViewFinder = std::function<std::shared_ptr<ui::View>(ui::ViewController& screen)>;
// What the user does before frame number `frame` of a benchmark.
using FrameAction = std::function<void(ScreenBench& bench, long frame)>;

// Registers the repaint benchmarks of one screen at scales 2 and 3, named "<name>/<what>":
//   whole  every pixel painted (the first frame, a screen sliding in);
//   idle   a frame in which nothing changed;
//   press  the frames of pressing `press` and letting it go (when given).
void registerScreen(const std::string& name, ScreenMaker make, ViewFinder press = nullptr);

// Registers, at scales 2 and 3, the screen that `open` presents over the one `make` shows, named
// "<name>/<what>": whole, idle and press as registerScreen has them, `press` finding a view of the
// presented screen; and the frames of it coming in ("<name>/in") and of it going out after a tap
// on the view `close` finds ("<name>/out").
void registerPresented(const std::string& name, ScreenMaker make, ScreenAction open, ViewFinder press,
                       ViewFinder close);

// Registers the frames of the screen while `act` runs before each, at scales 2 and 3, as
// "<name>/<what>".
void registerFrames(const std::string& name, const std::string& what, ScreenMaker make, FrameAction act);

// Registers, at scales 2 and 3, the frames of a popup coming in ("<name>/popupIn") and going out
// ("<name>/popupOut") over the screen, and held over it ("<name>/popupShown"), while `changing`
// moves by a point on every frame so that nothing under the popup's blur can be reused.
void registerPopupOver(const std::string& name, ScreenMaker make, ViewFinder changing, ScreenMaker popup);

}  // namespace vistrel::bench
