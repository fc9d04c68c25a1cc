#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "ui/animation/PropertyAnimator.h"
#include "ui/controls/Label.h"
#include "ui/controls/VisualEffectView.h"
#include "ui/hosts/Screen.h"
#include "ui/rendering/Renderer.h"
#include "ui/views/GradientLayer.h"
#include "ui/views/View.h"
#include "ui/views/Window.h"

namespace {

// A full screen of 390 x 844 points: a gradient behind everything, 12 cards with rounded
// corners and shadows, 30 labels.
std::shared_ptr<ui::Window> makeScreen(double scale) {
    auto window = std::make_shared<ui::Window>(ui::Rect{0, 0, 390, 844});
    window->setScreen(std::make_shared<ui::Screen>(ui::Size{390, 844}, scale, 96 * scale));
    auto background = std::make_shared<ui::View>(window->bounds());
    auto gradient = std::make_shared<ui::GradientLayer>();
    gradient->setFrame(window->bounds());
    gradient->setColors({ui::Color::hex(0xE8F0FF), ui::Color::hex(0xFFE9E0)});
    background->layer().addSublayer(gradient);
    window->addSubview(background);
    for (int i = 0; i < 12; ++i) {
        auto card =
            std::make_shared<ui::View>(ui::Rect{20 + (i % 2) * 180.0, 20 + (i / 2) * 135.0, 170, 120});
        card->setBackgroundColor(ui::Color::white());
        card->layer().setCornerRadius(20);
        card->layer().setShadowColor(ui::Color::black().withAlpha(0.1));
        card->layer().setShadowOpacity(1);
        card->layer().setShadowRadius(10);
        card->layer().setShadowOffset({0, 5});
        card->layer().setShadowPath(ui::Path::roundedRect(card->bounds(), 20));
        window->addSubview(card);
    }
    for (int i = 0; i < 30; ++i) {
        auto label = std::make_shared<ui::Label>("Label number " + std::to_string(i + 1));
        label->setFont(
            ui::Font::system(i % 2 ? 14 : 17, i % 3 ? ui::FontWeight::regular : ui::FontWeight::bold));
        label->setTextColor(ui::Color::hex(0x2B2D42));
        label->setFrame({30 + (i % 2) * 180.0, 30 + (i / 2) * 54.0, 150, 22});
        window->addSubview(label);
    }
    window->layoutPass();
    return window;
}

void fullRepaint(benchmark::State& state) {
    double scale = double(state.range(0));
    auto window = makeScreen(scale);
    ui::Renderer renderer;
    renderer.render(*window);  // the first frame fills the caches
    for (auto _ : state) {
        // Every pixel, as on the first frame: a frame with nothing changed paints nothing.
        renderer.invalidate();
        renderer.render(*window);
        benchmark::DoNotOptimize(renderer.surface());
    }
    state.SetLabel("scale " + std::to_string(int(scale)));
}

// The same screen under a popup: the dark blur at a quarter of its strength over the whole
// screen and a white card with a shadow. Modes: 0 the popup shown, nothing changing; 1 fading
// (its opacity changes on every frame, about a half); 2 the screen under it changing on every
// frame (a card under the blur moves by a point); 3 the popup's card moving over the blur.
void popupBlurRepaint(benchmark::State& state) {
    double scale = double(state.range(0));
    int mode = int(state.range(1));
    bool fading = mode == 1;
    auto window = makeScreen(scale);
    auto popup = std::make_shared<ui::View>(window->bounds());
    auto blur = std::make_shared<ui::VisualEffectView>();
    blur->setFrame(window->bounds());
    popup->addSubview(blur);
    auto animator = std::make_shared<ui::PropertyAnimator>(1.0, ui::AnimationCurve::linear, [&] {
        blur->setEffect(ui::BlurEffect{ui::BlurEffect::Style::dark});
    });
    animator->setPausesOnCompletion(true);
    animator->setFractionComplete(0.25);
    auto card = std::make_shared<ui::View>(ui::Rect{35, 222, 320, 400});
    card->setBackgroundColor(ui::Color::white());
    card->layer().setCornerRadius(20);
    card->layer().setShadowColor(ui::Color::black().withAlpha(0.1));
    card->layer().setShadowOpacity(1);
    card->layer().setShadowRadius(10);
    card->layer().setShadowOffset({0, 5});
    card->layer().setShadowPath(ui::Path::roundedRect(card->bounds(), 20));
    popup->addSubview(card);
    if (fading) popup->setAlpha(0.5);
    window->addSubview(popup);
    window->layoutPass();
    ui::Renderer renderer;
    renderer.render(*window);
    auto& moving = window->subviews()[1];
    double shift = 1;
    for (auto _ : state) {
        if (mode == 1) popup->setAlpha(popup->alpha() == 0.5 ? 0.55 : 0.5);
        if (mode == 2) moving->setCenter(moving->center() + ui::Point{shift, 0});
        if (mode == 3) card->setCenter(card->center() + ui::Point{shift, shift});
        shift = -shift;
        renderer.render(*window);
        benchmark::DoNotOptimize(renderer.surface());
    }
    const char* modes[] = {"", ", fading", ", screen changing", ", card moving"};
    state.SetLabel("scale " + std::to_string(int(scale)) + modes[mode]);
}

}  // namespace

BENCHMARK(popupBlurRepaint)
    ->Args({2, 0})
    ->Args({2, 1})
    ->Args({2, 2})
    ->Args({2, 3})
    ->Args({3, 0})
    ->Args({3, 1})
    ->Args({3, 2})
    ->Args({3, 3})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

BENCHMARK(fullRepaint)
    ->Arg(2)
    ->Arg(3)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
