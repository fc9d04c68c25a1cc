#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "fundrel_ui/ViewControllerContainment.h"
#include "resources/Asset.h"
#include "scenes/vision/VisionScene.h"
#include "scenes/vision/about/VisionTestAboutViewController.h"
#include "testsupport/FakeWorld.h"
#include "testsupport/PlainScreen.h"
#include "ui/hosts/DeviceProfile.h"
#include "ui/hosts/HeadlessHost.h"
#include "ui/views/Make.h"

namespace {

ui::DeviceProfile phoneAt(double scale) {
    auto profile = ui::DeviceProfile::phone();
    profile.scale = scale;
    profile.pixelsPerInch = 460 * scale / 3;
    return profile;
}

// The vision tab as the home screen shows it: the title and the five cards, two of them marked.
// Every frame lays out and paints the whole window.
void visionGridRepaint(benchmark::State& state) {
    double scale = double(state.range(0));
    testsupport::FakeWorld world;
    world.settings->finishedTests = {vistrel::VisionTest::visualAcuity, vistrel::VisionTest::astigmatism};
    ui::HeadlessHost host(phoneAt(scale));
    auto scene = ui::make<vistrel::VisionScene>();
    host.show(std::make_shared<testsupport::PlainScreen>([scene](ui::ViewController& home) {
        home.view()->setBackgroundColor(vistrel::Asset::silver().color());
        fundrel_ui::addFullscreenChild(home, scene);
    }));
    host.advance(1);
    host.render();  // the first frame fills the caches

    for (auto _ : state) {
        benchmark::DoNotOptimize(host.render().surface());
    }
    state.SetLabel("scale " + std::to_string(int(scale)));
}

// The colour test's description while a finger drags its divider back and forth, 4 points a frame:
// each frame hands the move to the slider, lays the containers and captions out anew and paints
// the whole window.
void descriptionDividerDrag(benchmark::State& state) {
    double scale = double(state.range(0));
    testsupport::FakeWorld world;
    ui::HeadlessHost host(phoneAt(scale));
    auto screen =
        std::make_shared<vistrel::VisionTestAboutViewController>(vistrel::VisionTest::colorBlindness);
    host.show(screen);
    host.advance(1);
    const auto& slider = *screen->compareSliderView();
    ui::Point finger = slider.convert(ui::Point{slider.separator()->frame().midX(), 100}, nullptr);
    host.touchDown(finger);
    host.render();

    double step = 4;
    for (auto _ : state) {
        if (finger.x > 320 || finger.x < 70) step = -step;
        finger.x += step;
        host.touchMove(finger);
        benchmark::DoNotOptimize(host.render().surface());
    }
    host.touchUp(finger);
    state.SetLabel("scale " + std::to_string(int(scale)) + ", divider at " +
                   std::to_string(int(slider.progress() * 100)) + "%");
}

}  // namespace

BENCHMARK(visionGridRepaint)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);
BENCHMARK(descriptionDividerDrag)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);
