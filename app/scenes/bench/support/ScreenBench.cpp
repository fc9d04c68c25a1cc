/*
 * Runs the repaint benchmarks. ScreenBench wraps a headless host at one scale, a renderer and
 * frame counters. show puts a screen in the window, dismisses anything it presented, settles and
 * paints once, so that timed frames measure only repaint. Each register function makes one Google
 * Benchmark per scale and variant; each run builds a fresh bench, opens its screen, then steps
 * frames, acting before each, and reports counters.
 */
#include "support/ScreenBench.h"

#include <utility>

#include "fundrel_ui/ViewControllerContainment.h"
#include "ui/hosts/Application.h"
#include "ui/hosts/DeviceProfile.h"
#include "ui/views/Window.h"

namespace vistrel::bench {

namespace {

// One frame at sixty a second, in the same time units that advance takes.
constexpr double kFrame = 1.0 / 60;
// Every benchmark is registered once per scale, under the same name, and told apart by its label.
constexpr double kScales[] = {2, 3};

ui::DeviceProfile profileAt(double scale) {
    auto profile = ui::DeviceProfile::phone();
    // The phone's density, kept in proportion to its scale.
    profile.pixelsPerInch = profile.pixelsPerInch * scale / profile.scale;
    profile.scale = scale;
    return profile;
}

std::string label(double scale) {
    return "scale " + std::to_string(int(scale));
}

// Medians of a few runs, in milliseconds.
void configure(benchmark::internal::Benchmark* b) {
    // Five repetitions, with only their aggregate rows reported.
    b->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
}

// Each call moves the view by shift along x and flips its sign, so with shift 1 the view goes +1
// and then -1, back and forth, and every frame has something to repaint.
void moveBack(ui::View& view, double& shift) {
    view.setCenter(view.center() + ui::Point{shift, 0});
    shift = -shift;
}

}  // namespace

ScreenBench::ScreenBench(double scale) : host_(profileAt(scale)) {}

ScreenBench::~ScreenBench() {
    // The screen is dropped before the host and renderer members are destroyed.
    screen_.reset();
}

void ScreenBench::show(std::shared_ptr<ui::ViewController> screen) {
    screen_ = std::move(screen);
    host_.show(screen_);
    ui::Application::shared().becomeActive();
    // Sixty frames' worth of host time passes so that the screen appears and anything it presents
    // on showing can start.
    host_.advance(1);
    // If the screen presented something as it appeared, that is dismissed without animation, so
    // the bench starts from the screen itself.
    if (auto shown = fundrel_ui::topPresentedViewController(*screen_); shown != screen_)
        shown->dismiss(false);
    settle();
    // A full first paint, so later frames render only damage.
    renderer_.render(*host_.window());
}

void ScreenBench::show(std::shared_ptr<ui::ViewController> screen, const ScreenAction& open) {
    show(std::move(screen));
    // The action runs on the settled screen, then the result is settled and painted in turn.
    open(*screen_);
    settle();
    renderer_.render(*host_.window());
}

void ScreenBench::tap(const ui::View& view) {
    auto at = ui::HeadlessHost::centerOf(view);
    double now = host_.clock().now();
    // Down and up at one point and one instant make a tap with no movement.
    host_.window()->touchDown(0, at, now);
    host_.window()->touchUp(0, at, now);
}

std::shared_ptr<ui::ViewController> ScreenBench::top() const {
    return fundrel_ui::topPresentedViewController(*screen_);
}

void ScreenBench::settle() {
    host_.runUntilIdle();
    // At most 600 frames, ten seconds, of window transitions, then half a second more for whatever
    // else is still moving.
    for (int i = 0; i < 600 && host_.window()->isTransitioning(); ++i) host_.advance(kFrame);
    host_.advance(0.5);
}

void ScreenBench::frame() {
    host_.advance(kFrame);
    renderer_.render(*host_.window());
    ++frames_;
    double area = 0;
    // The damaged rectangles' areas are summed; on a 1000×2000 canvas, one 100×50 rectangle adds
    // 0.0025 to the share.
    for (const auto& r : renderer_.damage()) area += r.width() * r.height();
    if (area > 0) ++paintedFrames_;
    paintedShare_ += area / (renderer_.pixelWidth() * double(renderer_.pixelHeight()));
}

void ScreenBench::report(benchmark::State& state, const std::string& what) const {
    state.SetLabel(what);
    // With no frames there are no counters, which also avoids dividing by zero.
    if (frames_ == 0) return;
    // How many frames painted anything, and how much of the window a frame painted on average.
    state.counters["painted"] = double(paintedFrames_) / double(frames_);
    state.counters["area"] = paintedShare_ / double(frames_);
}

namespace {

// Brings a benchmark's screen on: shows it, and whatever is opened over it.
using Opening = std::function<void(ScreenBench& bench)>;

Opening showing(ScreenMaker make) {
    // The maker is called with the bench's world each time the opening runs.
    return [make = std::move(make)](ScreenBench& bench) { bench.show(make(bench.world())); };
}

void registerRuns(const std::string& name, const std::string& what, Opening opening, FrameAction act) {
    for (double scale : kScales)
        configure(benchmark::RegisterBenchmark((name + "/" + what).c_str(), [=](benchmark::State& state) {
            ScreenBench bench(scale);
            opening(bench);
            long frame = 0;
            for (auto _ : state) {
                // The frame index starts at 0, so an action can set itself up on the first frame.
                act(bench, frame++);
                bench.frame();
            }
            bench.report(state, label(scale));
        }));
}

// whole, idle and press of the screen on top.
void registerStill(const std::string& name, const Opening& opening, ViewFinder press) {
    // "whole" invalidates the window so every frame repaints all of it; "idle" repaints only what
    // changes by itself.
    registerRuns(name, "whole", opening, [](ScreenBench& bench, long) { bench.renderer().invalidate(); });
    registerRuns(name, "idle", opening, [](ScreenBench&, long) {});
    if (!press) return;
    // Down for a third of a second, then the finger slides off and the press is called off: the
    // button shows its press and lets it go without acting.
    registerRuns(name, "press", opening, [press](ScreenBench& bench, long frame) {
        auto& window = *bench.host().window();
        double now = bench.host().clock().now();
        // At sixty frames a second, down at frame 0 and cancelled at frame 20 gives a third of a
        // second, repeating every 40 frames on the topmost screen's view.
        if (frame % 40 == 0) window.touchDown(0, ui::HeadlessHost::centerOf(*press(*bench.top())), now);
        if (frame % 40 == 20) window.touchCancel(0, now);
    });
}

}  // namespace

void registerFrames(const std::string& name, const std::string& what, ScreenMaker make, FrameAction act) {
    registerRuns(name, what, showing(std::move(make)), std::move(act));
}

void registerScreen(const std::string& name, ScreenMaker make, ViewFinder press) {
    registerStill(name, showing(std::move(make)), std::move(press));
}

void registerPresented(const std::string& name, ScreenMaker make, ScreenAction open, ViewFinder press,
                       ViewFinder close) {
    registerStill(
        name, [=](ScreenBench& bench) { bench.show(make(bench.world()), open); }, std::move(press));
    for (double scale : kScales)
        for (bool in : {true, false}) {
            configure(benchmark::RegisterBenchmark(
                (name + (in ? "/in" : "/out")).c_str(), [=](benchmark::State& state) {
                    ScreenBench bench(scale);
                    bench.show(make(bench.world()));
                    auto& window = *bench.host().window();
                    for (auto _ : state) {
                        // A new transition starts only when the last one has ended, so the frames
                        // in between are what get timed.
                        if (!window.isTransitioning()) {
                            // Between two transitions, untimed: what was opened goes, or comes, at once.
                            state.PauseTiming();
                            // Something is open when the topmost controller is not the screen
                            // itself.
                            bool opened = bench.top() != bench.screen();
                            // The starting state is restored untimed: for "in", whatever is open
                            // is closed at once; for "out", it is opened and settled.
                            if (in && opened) {
                                bench.top()->dismiss(false);
                                bench.settle();
                                bench.renderer().render(window);
                            } else if (!in && !opened) {
                                open(*bench.screen());
                                bench.settle();
                                bench.renderer().render(window);
                            }
                            if (in) {
                                open(*bench.screen());
                            } else {
                                // "out" leaves through the close view, tapped as a user would.
                                bench.tap(*close(*bench.top()));
                            }
                            state.ResumeTiming();
                            // Without a transition the loop would time idle frames under the wrong
                            // name, so the run stops with an error.
                            if (!window.isTransitioning()) {
                                state.SkipWithError(
                                    (name + (in ? " does not come in" : " does not go out")).c_str());
                                break;
                            }
                        }
                        bench.frame();
                    }
                    bench.report(state, label(scale));
                }));
        }
}

void registerPopupOver(const std::string& name, ScreenMaker make, ViewFinder changing, ScreenMaker popup) {
    enum class Part { in, out, shown };
    const std::pair<Part, const char*> parts[] = {
        {Part::in, "/popupIn"}, {Part::out, "/popupOut"}, {Part::shown, "/popupShown"}};
    for (double scale : kScales)
        for (auto [part, suffix] : parts) {
            configure(benchmark::RegisterBenchmark((name + suffix).c_str(), [=](benchmark::State& state) {
                ScreenBench bench(scale);
                bench.show(make(bench.world()));
                auto& screen = *bench.screen();
                auto moving = changing(screen);
                double shift = 1;
                std::shared_ptr<ui::ViewController> shown;
                auto& window = *bench.host().window();
                for (auto _ : state) {
                    if (!window.isTransitioning()) {
                        // Between two transitions, untimed: the popup arrives or leaves at once.
                        state.PauseTiming();
                        // The previous popup goes without animation and a new one is presented
                        // animated.
                        if (part == Part::in) {
                            if (shown) shown->dismiss(false);
                            bench.settle();
                            shown = popup(bench.world());
                            screen.present(shown, true);
                        } else if (part == Part::out) {
                            // The popup is put up at once and painted before it is dismissed with
                            // animation.
                            if (!shown || !screen.presentedViewController()) {
                                shown = popup(bench.world());
                                screen.present(shown, false);
                                bench.settle();
                                bench.frame();  // on screen before it leaves
                            }
                            shown->dismiss(true);
                            shown.reset();
                        } else if (!shown) {
                            shown = popup(bench.world());
                            screen.present(shown, false);
                            bench.settle();
                            bench.frame();
                        }
                        state.ResumeTiming();
                    }
                    // The view under the popup moves one point each frame, so that area is
                    // repainted on every frame of every variant.
                    moveBack(*moving, shift);
                    bench.frame();
                }
                bench.report(state, label(scale) + ", screen changing");
            }));
        }
}

}  // namespace vistrel::bench
