/*
 * Renders a demonstration screen on the headless host at two device profiles and compares each
 * frame with its stored reference, then saves the frame as a PNG and checks its size in pixels.
 * demoScreen builds the screen afresh for each host. It covers a gradient, rounded cards with
 * shadows, tinted template icons, labels in each weight, wrapping text, a half-transparent view,
 * switches, a very small font and a shape layer with a path shadow.
 */
#include <gtest/gtest.h>

#include <cairo.h>

#include <cmath>
#include <filesystem>

#include "testsupport/MatchesReference.h"
#include "testsupport/TemporaryFolder.h"
#include "ui/controllers/ViewController.h"
#include "ui/controls/Button.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/controls/Switch.h"
#include "ui/hosts/HeadlessHost.h"
#include "ui/views/GradientLayer.h"
#include "ui/views/ShapeLayer.h"

namespace ui {
namespace {

// Ten points alternate between radius 22 and radius 9, π/5 apart, starting straight up from the
// centre (24, 25); together they outline a five-pointed star in a 48-point box.
Image starIcon() {
    // A template icon: only its alpha counts.
    Path star;
    for (int i = 0; i < 10; ++i) {
        double angle = -M_PI / 2 + i * M_PI / 5, r = i % 2 ? 9 : 22;
        Point p{24 + r * std::cos(angle), 25 + r * std::sin(angle)};
        i == 0 ? star.moveTo(p) : star.lineTo(p);
    }
    star.close();
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 144, 144);
    cairo_t* cr = cairo_create(s);
    // A 144-pixel surface at scale 3 gives a 48-point image, the size of the view that shows it.
    cairo_scale(cr, 3, 3);
    star.addTo(cr);
    // The image is a template, so the view's tint replaces this grey and only the covered area
    // matters.
    cairo_set_source_rgb(cr, 0.2, 0.2, 0.2);
    cairo_fill(cr);
    cairo_destroy(cr);
    // Tagging the surface with scale 3 makes the image 48 points across.
    Image image = Image::fromSurface(s, 3).withRenderingMode(ImageRenderingMode::alwaysTemplate);
    cairo_surface_destroy(s);
    return image;
}

std::shared_ptr<ViewController> demoScreen() {
    auto screen = ui::make<ViewController>();
    auto& root = *screen->view();
    root.setBackgroundColor(Color::white());

    // A full-screen view carries the gradient as a sublayer; it is added first, so it lies beneath
    // every other view.
    auto background = std::make_shared<View>(Rect{0, 0, 390, 844});
    auto gradient = std::make_shared<GradientLayer>();
    gradient->setFrame({0, 0, 390, 844});
    gradient->setColors({Color::hex(0xE8F0FF), Color::hex(0xFFFFFF), Color::hex(0xFFE9E0)});
    gradient->setLocations({0, 0.5, 1});
    background->layer().addSublayer(gradient);
    root.addSubview(background);

    auto title = std::make_shared<Label>("Vision Tests");
    title->setFont(Font::system(24, FontWeight::bold));
    title->setTextColor(Color::hex(0x2B2D42));
    title->setTextAlignment(TextAlignment::center);
    title->setFrame({0, 47, 390, 60});
    root.addSubview(title);

    const char* names[] = {"ultraLight", "thin", "light", "regular", "medium",
                           "semibold",   "bold", "heavy", "black"};
    for (int i = 0; i < 4; ++i) {
        // Two columns 180 points apart and two rows 220 apart put the cards at x 25 and 205 and at
        // y 120 and 340.
        auto card = std::make_shared<View>(Rect{25 + (i % 2) * 180.0, 120 + (i / 2) * 220.0, 160, 200});
        card->setBackgroundColor(Color::white());
        card->layer().setCornerRadius(20);
        card->layer().setShadowColor(Color::black().withAlpha(0.15));
        card->layer().setShadowOpacity(1);
        card->layer().setShadowRadius(10);
        card->layer().setShadowOffset({0, 5});
        // The explicit shadow path is the rounded bounds, so it matches the corner radius of 20.
        card->layer().setShadowPath(Path::roundedRect(card->bounds(), 20));
        auto icon = std::make_shared<ImageView>(starIcon());
        icon->setFrame({56, 20, 48, 48});
        // Odd and even cards get different tints over the same star shape.
        icon->setTintColor(i % 2 ? Color::hex(0xF25C54) : Color::hex(0x3A86FF));
        card->addSubview(icon);
        auto label =
            std::make_shared<Label>(std::string("Card ") + char('A' + i) + " with a title that wraps");
        // Two lines within 140 points, so the long title has to wrap.
        label->setNumberOfLines(2);
        label->setTextAlignment(TextAlignment::center);
        label->setFont(Font::system(16, FontWeight::semibold));
        label->setFrame({10, 76, 140, 44});
        card->addSubview(label);
        auto button = std::make_shared<Button>(Rect{40, 140, 80, 30});
        button->setTitle("Start");
        button->titleLabel()->setFont(Font::system(14, FontWeight::medium));
        // A radius of 15 is half the 30-point height, which makes the background a pill.
        button->setBackgroundImage(Image::filled(Color::hex(0x2B2D42), {80, 30}, 15));
        card->addSubview(button);
        root.addSubview(card);
    }
    // The index w is used both as the FontWeight value and as the index into names, so names must
    // stay in the order of the enumeration.
    for (int w = 0; w < 9; ++w) {
        auto label = std::make_shared<Label>(std::string("The quick brown fox — ") + names[w]);
        label->setFont(Font::system(17, FontWeight(w)));
        label->setTextColor(Color::hex(0x2B2D42));
        label->setFrame({25, 570 + w * 24.0, 340, 24});
        root.addSubview(label);
    }
    auto translucent = std::make_shared<View>(Rect{270, 780, 100, 40});
    translucent->setBackgroundColor(Color::hex(0x3A86FF));
    translucent->layer().setCornerRadius(8);
    translucent->layer().setBorderWidth(2);
    translucent->layer().setBorderColor(Color::hex(0x2B2D42));
    translucent->setAlpha(0.5);
    auto inner = std::make_shared<Label>("50 %");
    inner->setTextColor(Color::white());
    inner->setTextAlignment(TextAlignment::center);
    inner->setFrame({0, 0, 100, 40});
    translucent->addSubview(inner);
    root.addSubview(translucent);
    auto toggle = std::make_shared<Switch>(Rect{25, 785, 0, 0});
    toggle->setOn(true);
    root.addSubview(toggle);
    auto off = std::make_shared<Switch>(Rect{90, 785, 0, 0});
    root.addSubview(off);
    auto tiny = std::make_shared<Label>("E");
    // The same 3.39-point size the font tests check, drawn here at a size where any rounding of
    // the fraction would show.
    tiny->setFont(Font::system(3.39, FontWeight::regular));
    tiny->setFrame({160, 790, 20, 20});
    tiny->setTextAlignment(TextAlignment::center);
    root.addSubview(tiny);
    // A tab-bar card: a shape layer with only its top corners rounded, and a shadow of its path.
    auto tab = std::make_shared<View>(Rect{190, 780, 70, 40});
    auto shape = std::make_shared<ShapeLayer>();
    // Only the top corners have the 16-point radius, and the same path serves as both the fill
    // shape and the shadow.
    Path tabCard = Path::roundedRect(tab->bounds(), 16, Corner::topLeft | Corner::topRight);
    shape->setPath(tabCard);
    shape->setFillColor(Color::hex(0xF7B801));
    tab->layer().addSublayer(shape);
    tab->layer().setShadowPath(tabCard);
    tab->layer().setShadowOpacity(1);
    tab->layer().setShadowColor(Color::black().withAlpha(0.3));
    tab->layer().setShadowRadius(6);
    // With a zero offset the shadow spreads evenly on every side.
    tab->layer().setShadowOffset({0, 0});
    root.addSubview(tab);
    return screen;
}

// Pictures of a demonstration screen, held to their references: cards with rounded corners and
// shadows over a gradient, labels in every weight, template icons in two tints. The host saves its
// frame as a PNG at the screen's size in pixels.
TEST(Snapshot, DemonstrationSetAtBothProfiles) {
    testsupport::TemporaryFolder folder;
    // Each profile gets its own host and a freshly built screen.
    for (auto profile : {DeviceProfile::phone(), DeviceProfile::flat()}) {
        HeadlessHost host(profile);
        host.show(demoScreen());
        EXPECT_TRUE(testsupport::matchesReference(host, "ui", "demo-" + profile.name));
        auto path = folder / ("demo-" + profile.name + ".png");
        ASSERT_TRUE(host.saveSnapshot(path)) << path;
        Image frame = Image::load(path);
        // The saved PNG is 390 x 844 points times the profile scale, truncated to whole pixels.
        EXPECT_EQ(frame.pixelWidth(), int(390 * profile.scale));
        EXPECT_EQ(frame.pixelHeight(), int(844 * profile.scale));
    }
}

}  // namespace
}  // namespace ui
