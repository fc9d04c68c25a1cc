// Opens the real SDL window on a screen of toolkit views — labels, a button, cards with shadows and
// a blur with a card over it — and leaves it alone until the window is closed, so that the CPU an
// idle window uses can be measured (scripts/idle-cpu).

#include <memory>
#include <string>

#include "hosts/SdlHost.h"
#include "ui/controllers/ViewController.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/controls/VisualEffectView.h"
#include "ui/hosts/Application.h"
#include "ui/views/Window.h"

namespace {

std::shared_ptr<ui::View> card(ui::Rect frame, ui::Color color) {
    auto view = std::make_shared<ui::View>(frame);
    view->setBackgroundColor(color);
    view->layer().setCornerRadius(20);
    view->layer().setShadowColor(ui::Color::black().withAlpha(0.2));
    view->layer().setShadowOpacity(1);
    view->layer().setShadowRadius(10);
    view->layer().setShadowOffset({0, 5});
    return view;
}

class Delegate : public ui::ApplicationDelegate {
public:
    bool didFinishLaunching(ui::Application&, const ui::LaunchOptions&) override {
        auto screen = ui::make<ui::ViewController>();
        auto& root = *screen->view();
        root.setBackgroundColor(ui::Color::hex(0xF2F4F8));
        for (int i = 0; i < 6; ++i) {
            auto c = card({20 + (i % 2) * 180.0, 60 + (i / 2) * 180.0, 170, 160}, ui::Color::hex(0x3C9DF0));
            auto title = std::make_shared<ui::Label>("Card " + std::to_string(i + 1));
            title->setFont(ui::Font::system(22, ui::FontWeight::bold));
            title->setTextColor(ui::Color::white());
            title->setFrame({16, 16, 140, 30});
            c->addSubview(title);
            root.addSubview(c);
        }
        auto button = std::make_shared<ui::Button>(ui::Rect{95, 620, 200, 60});
        button->setTitle("Start");
        button->setBackgroundImage(ui::Image::filled(ui::Color::systemBlue(), {200, 60}, 12, 1));
        root.addSubview(button);
        // A popup's blur over the lower part, with a card over it.
        auto blur = std::make_shared<ui::VisualEffectView>(ui::BlurEffect{ui::BlurEffect::Style::light});
        blur->setFrame({0, 560, 390, 284});
        root.addSubview(blur);
        root.addSubview(card({35, 700, 320, 100}, ui::Color::white()));
        window_ = std::make_shared<ui::Window>(ui::Rect{0, 0, 390, 844});
        window_->setRootViewController(screen);
        window_->makeKeyAndVisible();
        return true;
    }

private:
    std::shared_ptr<ui::Window> window_;
};

}  // namespace

int main() {
    ui::SdlHost::Options options;
    options.title = "Vistrel idle window";
    ui::SdlHost host(options);
    return host.run(std::make_shared<Delegate>());
}
