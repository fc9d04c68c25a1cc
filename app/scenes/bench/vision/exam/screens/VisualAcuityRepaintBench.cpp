#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "fundrel_ui/ViewControllerContainment.h"
#include "scenes/vision/exam/screens/VisualAcuityTestViewController.h"
#include "ui/drawing/Renderer.h"
#include "ui/hosts/DeviceProfile.h"
#include "ui/hosts/HeadlessHost.h"
#include "ui/views/Make.h"

namespace {

// The acuity screen as the user reads it: the first letter, the four cards and "Nothing", the bar
// with its eyes; the first instruction already gone. Every frame paints the whole window.
void visualAcuityScreenRepaint(benchmark::State& state) {
    double scale = double(state.range(0));
    auto profile = ui::DeviceProfile::phone();
    profile.scale = scale;
    profile.pixelsPerInch = 460 * scale / 3;
    ui::HeadlessHost host(profile);
    auto screen = ui::make<vistrel::VisualAcuityTestViewController>();
    host.show(screen);
    host.advance(1);
    if (auto shown = fundrel_ui::topPresentedViewController(*screen); shown != screen) shown->dismiss(false);
    host.advance(1);

    ui::Renderer renderer;
    renderer.render(*host.window());  // the first frame fills the caches
    for (auto _ : state) {
        renderer.render(*host.window());
        benchmark::DoNotOptimize(renderer.surface());
    }
    state.SetLabel("scale " + std::to_string(int(scale)));
}

}  // namespace

BENCHMARK(visualAcuityScreenRepaint)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);
