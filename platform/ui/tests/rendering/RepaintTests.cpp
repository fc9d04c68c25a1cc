#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "testsupport/GeometryPrinting.h"
#include "ui/animation/PropertyAnimator.h"
#include "ui/controllers/ViewController.h"
#include "ui/controls/Label.h"
#include "ui/controls/VisualEffectView.h"
#include "ui/drawing/GraphicsContext.h"
#include "ui/hosts/HeadlessHost.h"
#include "ui/rendering/Renderer.h"
#include "ui/views/ShapeLayer.h"
#include "ui/views/View.h"

namespace ui {
namespace {

constexpr double kScale = 2;
// The scales every change and popup case is painted at: a phone's, and the fractional one a
// window gets on a 1366 x 768 laptop screen.
constexpr double kFittedScale = 768.0 / 844;

// A small screen: a backdrop, three cards (one with a shadow and a label, one clipping a child),
// a shape, and a popup over the lower half: a quarter-strength dark blur and a white card.
struct Scene {
    std::shared_ptr<View> root = std::make_shared<View>(Rect{0, 0, 200, 300});
    std::shared_ptr<View> plain, shadowed, clipper, clipped, stripe, popup, popupCard;
    std::shared_ptr<Label> label;
    std::shared_ptr<ShapeLayer> shape;
    std::shared_ptr<VisualEffectView> blur;
    std::shared_ptr<PropertyAnimator> blurAnimator;

    Scene() {
        root->setBackgroundColor(Color::hex(0xF2F4F8));
        plain = add(*root, {10, 10, 40, 30}, Color::hex(0x3C9DF0));
        shadowed = add(*root, {70, 20, 100, 60}, Color::white());
        shadowed->layer().setCornerRadius(12);
        shadowed->layer().setShadowColor(Color::black().withAlpha(0.3));
        shadowed->layer().setShadowOpacity(1);
        shadowed->layer().setShadowRadius(6);
        shadowed->layer().setShadowOffset({0, 4});
        label = std::make_shared<Label>("Card");
        label->setFrame({8, 8, 80, 20});
        label->setTextColor(Color::hex(0x2B2D42));
        shadowed->addSubview(label);
        clipper = add(*root, {20, 100, 80, 60}, Color::hex(0x4CC38A));
        clipper->setClipsToBounds(true);
        clipper->layer().setCornerRadius(10);
        clipped = add(*clipper, {-10, -10, 50, 50}, Color::hex(0xE94F64));
        shape = std::make_shared<ShapeLayer>();
        shape->setPath(Path::ellipse({120, 100, 40, 40}));
        shape->setFillColor(Color::hex(0xF5A623));
        root->layer().addSublayer(shape);

        makePopup();
        // Something under the blur to blur.
        stripe = add(*root, {0, 200, 200, 20}, Color::black());
        root->insertSubview(stripe, *popup, false);
    }
    ~Scene() { blurAnimator->stopAnimation(true); }

    // A popup over the lower half, on top of the root's subviews.
    void makePopup() {
        popup = std::make_shared<View>(Rect{0, 150, 200, 150});
        blur = std::make_shared<VisualEffectView>();
        blur->setFrame(popup->bounds());
        popup->addSubview(blur);
        blurAnimator = std::make_shared<PropertyAnimator>(
            1.0, AnimationCurve::linear, [this] { blur->setEffect(BlurEffect{BlurEffect::Style::dark}); });
        blurAnimator->setPausesOnCompletion(true);
        blurAnimator->setFractionComplete(0.25);
        popupCard = add(*popup, {40, 40, 120, 70}, Color::white());
        popupCard->layer().setCornerRadius(10);
        root->addSubview(popup);
    }

    static std::shared_ptr<View> add(View& parent, Rect frame, Color color) {
        auto v = std::make_shared<View>(frame);
        v->setBackgroundColor(color);
        parent.addSubview(v);
        return v;
    }
};

// Renders the scene again with the renderer that kept the last frame.
void render(Renderer& renderer, const View& root, double scale = kScale) {
    renderer.render(root, root.bounds().size, scale, Color::white());
}

// The largest difference of any channel between the kept frame and a frame painted whole, with
// where it is.
struct Difference {
    int most = 0, x = -1, y = -1;
};
Difference differenceFromWhole(const Renderer& kept, const View& root, double scale = kScale) {
    Renderer whole;
    render(whole, root, scale);
    cairo_surface_t* a = kept.surface();
    cairo_surface_t* b = whole.surface();
    Difference d;
    int w = cairo_image_surface_get_width(a), h = cairo_image_surface_get_height(a);
    int stride = cairo_image_surface_get_stride(a);
    const unsigned char* pa = cairo_image_surface_get_data(a);
    const unsigned char* pb = cairo_image_surface_get_data(b);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w * 4; ++x) {
            int diff = std::abs(int(pa[y * stride + x]) - int(pb[y * stride + x]));
            if (diff > d.most) d = {diff, x / 4, y};
        }
    return d;
}

// The device-pixel box of a view's frame in the root.
Rect devicePixels(const View& view, double outset = 0) {
    Rect r = view.convert(view.bounds(), nullptr);
    return Rect{r.x() * kScale, r.y() * kScale, r.width() * kScale, r.height() * kScale}.insetBy(-outset,
                                                                                                 -outset);
}

bool covers(const std::vector<Rect>& damage, const Rect& area) {
    // Every corner pixel of the area is in some rectangle (the region's rectangles do not overlap
    // much, so corners stand for the area well enough here).
    for (double x : {area.minX(), area.maxX() - 1})
        for (double y : {area.minY(), area.maxY() - 1})
            if (std::none_of(damage.begin(), damage.end(), [&](const Rect& r) {
                    return r.contains(Point{x, y});
                }))
                return false;
    return true;
}

Rect boundingBox(const std::vector<Rect>& damage) {
    Rect box = damage.front();
    for (const auto& r : damage) box = box.unionWith(r);
    return box;
}

class Repaint : public ::testing::Test {
protected:
    void SetUp() override { render(renderer, *scene.root); }
    Scene scene;
    Renderer renderer;
};

TEST_F(Repaint, AFrameWithNoChangePaintsNothing) {
    render(renderer, *scene.root);
    EXPECT_TRUE(renderer.damage().empty());
    // Setting what is already set changes nothing.
    scene.plain->setBackgroundColor(Color::hex(0x3C9DF0));
    scene.plain->setFrame({10, 10, 40, 30});
    scene.label->setText("Card");
    render(renderer, *scene.root);
    EXPECT_TRUE(renderer.damage().empty());
}

TEST_F(Repaint, AChangeInOneViewPaintsOnlyItsArea) {
    scene.plain->setBackgroundColor(Color::hex(0x123456));
    render(renderer, *scene.root);
    ASSERT_FALSE(renderer.damage().empty());
    Rect view = devicePixels(*scene.plain);
    EXPECT_TRUE(covers(renderer.damage(), view));
    // One pixel around it for antialiased edges, and nothing of the cards beside it.
    EXPECT_TRUE(view.insetBy(-1, -1).contains(boundingBox(renderer.damage())))
        << ::testing::PrintToString(boundingBox(renderer.damage()));
}

TEST_F(Repaint, AMovedViewPaintsWhereItWasAndWhereItIs) {
    Rect before = devicePixels(*scene.plain);
    scene.plain->setCenter(scene.plain->center() + Point{0, 110});
    render(renderer, *scene.root);
    Rect after = devicePixels(*scene.plain);
    EXPECT_TRUE(covers(renderer.damage(), before));
    EXPECT_TRUE(covers(renderer.damage(), after));
    // Not the band between them, which did not change.
    Rect between{before.x(), before.maxY() + 4, before.width(), after.minY() - before.maxY() - 8};
    for (const auto& r : renderer.damage())
        EXPECT_FALSE(r.intersects(between)) << ::testing::PrintToString(r);
}

TEST_F(Repaint, AViewGoneLeavesItsAreaToPaint) {
    Rect was = devicePixels(*scene.clipper);
    scene.clipper->removeFromSuperview();
    render(renderer, *scene.root);
    EXPECT_TRUE(covers(renderer.damage(), was));
}

TEST_F(Repaint, AChangeUnderABlurRepaintsTheBlurAroundIt) {
    // The stripe under the blur moves a little: the blur around it changes, not all of it.
    auto& stripe = scene.stripe;
    stripe->setCenter(stripe->center() + Point{0, 6});
    render(renderer, *scene.root);
    Rect stripeArea = devicePixels(*stripe).insetBy(0, -12);
    EXPECT_TRUE(covers(renderer.damage(), stripeArea.intersection(devicePixels(*scene.blur))));
    Rect box = boundingBox(renderer.damage());
    EXPECT_GT(box.height(), stripeArea.height()) << "the blur spreads the change";
    EXPECT_LT(box.height(), devicePixels(*scene.blur).height()) << "but not over the whole blur";
    EXPECT_LE(differenceFromWhole(renderer, *scene.root).most, 2);
}

TEST_F(Repaint, AChangeOverABlurPaintsTheKeptBlurUnderIt) {
    scene.popupCard->setCenter(scene.popupCard->center() + Point{12, 0});
    render(renderer, *scene.root);
    Rect box = boundingBox(renderer.damage());
    EXPECT_LT(box.width() * box.height(),
              devicePixels(*scene.blur).width() * devicePixels(*scene.blur).height() / 2);
    EXPECT_LE(differenceFromWhole(renderer, *scene.root).most, 2);
}

TEST_F(Repaint, AFullRepaintWhenAskedOrWhenTheScaleChanges) {
    renderer.invalidate();
    render(renderer, *scene.root);
    ASSERT_EQ(renderer.damage().size(), 1u);
    EXPECT_EQ(renderer.damage()[0], (Rect{0, 0, 400, 600}));
    renderer.render(*scene.root, scene.root->bounds().size, 3, Color::white());
    ASSERT_EQ(renderer.damage().size(), 1u);
    EXPECT_EQ(renderer.damage()[0], (Rect{0, 0, 600, 900}));
}

// Each change, painted over the kept frame, gives the frame a renderer paints whole.
struct Change {
    std::string name;
    std::function<void(Scene&)> apply;
};

void PrintTo(const Change& change, std::ostream* os) {
    *os << change.name;
}

// A case with the scale it is painted at, named after both.
template <class Case>
std::string nameAtScale(const ::testing::TestParamInfo<std::tuple<Case, double>>& info) {
    return std::get<0>(info.param).name + (std::get<1>(info.param) == kScale ? "" : "AtFittedScale");
}

class RepaintEqualsWhole : public ::testing::TestWithParam<std::tuple<Change, double>> {};

TEST_P(RepaintEqualsWhole, AfterTwoFrames) {
    const auto& [change, scale] = GetParam();
    Scene scene;
    Renderer renderer;
    render(renderer, *scene.root, scale);
    for (int frame = 0; frame < 2; ++frame) {
        change.apply(scene);
        render(renderer, *scene.root, scale);
        Difference d = differenceFromWhole(renderer, *scene.root, scale);
        // The blur's stretch may round a channel differently where a repaint starts.
        EXPECT_LE(d.most, 2) << "frame " << frame << " differs at " << d.x << ", " << d.y;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Changes, RepaintEqualsWhole,
    ::testing::Combine(::testing::Values(
        Change{"colour", [](Scene& s) { s.plain->setBackgroundColor(Color::hex(0x881122)); }},
        Change{"move",
               [](Scene& s) {
                   s.shadowed->setCenter(s.shadowed->center() + Point{7, 9});
               }},
        Change{"hide", [](Scene& s) { s.shadowed->setHidden(!s.shadowed->isHidden()); }},
        Change{"remove",
               [](Scene& s) {
                   if (s.clipper->superview()) s.clipper->removeFromSuperview();
               }},
        Change{"add",
               [](Scene& s) {
                   Scene::add(*s.root, {5, 60, 190, 30}, Color::hex(0x777777, 0.5));
               }},
        Change{"bringToFront", [](Scene& s) { s.root->bringSubviewToFront(*s.plain); }},
        Change{"reorderUnder",
               [](Scene& s) {
                   s.plain->setFrame({60, 30, 60, 60});
                   s.root->sendSubviewToBack(*s.shadowed);
               }},
        Change{"parentAlpha", [](Scene& s) { s.shadowed->setAlpha(s.shadowed->alpha() * 0.6); }},
        Change{"rotate",
               [](Scene& s) {
                   s.shadowed->setTransform(s.shadowed->transform().concatenating(Transform::rotation(0.3)));
               }},
        Change{"textOverflowing",
               [](Scene& s) {
                   s.label->setNumberOfLines(0);
                   s.label->setText(s.label->text() + " and much longer text that overflows");
               }},
        Change{"clipRadius",
               [](Scene& s) { s.clipper->layer().setCornerRadius(s.clipper->layer().cornerRadius() + 8); }},
        Change{"clippedChildMoves",
               [](Scene& s) {
                   s.clipped->setCenter(s.clipped->center() + Point{10, 5});
               }},
        Change{"shadow",
               [](Scene& s) { s.shadowed->layer().setShadowRadius(s.shadowed->layer().shadowRadius() + 4); }},
        Change{"shapePath",
               [](Scene& s) {
                   s.shape->setPath(
                       Path::ellipse(s.shape->path()->bounds().offsetBy(-30, 20).insetBy(-5, -5)));
               }},
        Change{"underBlur",
               [](Scene& s) {
                   s.stripe->setCenter(s.stripe->center() + Point{0, 9});
               }},
        Change{"overBlur",
               [](Scene& s) {
                   s.popupCard->setCenter(s.popupCard->center() + Point{-9, 4});
               }},
        Change{"popupFades", [](Scene& s) { s.popup->setAlpha(s.popup->alpha() * 0.7); }},
        Change{"popupFadesOverAChange",
               [](Scene& s) {
                   s.popup->setAlpha(s.popup->alpha() * 0.7);
                   s.stripe->setCenter(s.stripe->center() + Point{0, 9});
               }},
        Change{"popupFadesAsItsCardMoves",
               [](Scene& s) {
                   s.popup->setAlpha(s.popup->alpha() * 0.7);
                   s.popupCard->setCenter(s.popupCard->center() + Point{-9, 4});
               }},
        // Gone over a change under it, then back over another: the frame without the popup starts
        // from the backdrop it left, and the one it comes back to starts its backdrop.
        Change{"popupLeavesAndComesBack",
               [](Scene& s) {
                   if (s.popup->superview())
                       s.popup->removeFromSuperview();
                   else
                       s.root->addSubview(s.popup);
                   s.stripe->setCenter(s.stripe->center() + Point{0, 9});
               }},
        // Back under a card that stayed: the card, in last frame, is not under the blur.
        Change{"popupComesBackUnderACard",
               [](Scene& s) {
                   if (s.popup->superview()) {
                       s.popup->removeFromSuperview();
                       s.shadowed->setFrame({50, 200, 100, 60});
                   } else {
                       s.root->insertSubview(s.popup, *s.shadowed, false);
                   }
               }},
        // Gone from under a card that stays: the card, in last frame, was not under the blur.
        Change{"popupGoesFromUnderACard",
               [](Scene& s) {
                   if (s.shadowed->frame().y() < 200) {
                       s.shadowed->setFrame({50, 200, 100, 60});
                       s.root->bringSubviewToFront(*s.shadowed);
                   } else if (s.popup->superview()) {
                       s.popup->removeFromSuperview();
                   }
               }},
        // One popup goes and another comes in its place within a frame, over a change under it.
        Change{"popupReplacedByAnother",
               [](Scene& s) {
                   s.blurAnimator->stopAnimation(true);
                   s.popup->removeFromSuperview();
                   s.makePopup();
                   s.stripe->setCenter(s.stripe->center() + Point{0, 9});
               }},
        // Over the popup, then under it as the popup comes to the front: now the blur blurs it.
        Change{"aCardGoesUnderThePopup",
               [](Scene& s) {
                   if (s.shadowed->frame().y() < 200) {
                       s.shadowed->setFrame({50, 200, 100, 60});
                       s.root->bringSubviewToFront(*s.shadowed);
                   } else {
                       s.root->bringSubviewToFront(*s.popup);
                   }
               }},
        Change{"popupHidesAndShows",
               [](Scene& s) {
                   s.popup->setHidden(!s.popup->isHidden());
                   s.plain->setCenter(s.plain->center() + Point{0, 200});
               }},
        Change{"popupMoves",
               [](Scene& s) {
                   s.popup->setCenter(s.popup->center() + Point{0, -15});
               }},
        Change{
            "blurStrength",
            [](Scene& s) { s.blurAnimator->setFractionComplete(s.blurAnimator->fractionComplete() + 0.2); }},
        Change{"popupGoes",
               [](Scene& s) {
                   if (s.popup->superview()) s.popup->removeFromSuperview();
               }},
        Change{"offScreen",
               [](Scene& s) {
                   s.plain->setCenter(s.plain->center() + Point{-40, 0});
               }}),
                       ::testing::Values(kScale, kFittedScale)),
    nameAtScale<Change>);

// The scene painted in one walk over the whole tree, with nothing kept from any frame before: each
// blur reads what was painted before it, each translucent view is a group Cairo composites.
cairo_surface_t* paintedInOneWalk(const View& root, double scale) {
    Size pixels = Renderer::pixelSize(root.bounds().size, scale);
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(pixels.width), int(pixels.height));
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_scale(cr, scale, scale);
    GraphicsContext context(cr, surface, scale);
    Renderer::drawView(context, root);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    return surface;
}

Difference differenceFromOneWalk(const Renderer& kept, const View& root, double scale) {
    cairo_surface_t* a = kept.surface();
    cairo_surface_t* b = paintedInOneWalk(root, scale);
    Difference d;
    int w = cairo_image_surface_get_width(a), h = cairo_image_surface_get_height(a);
    int stride = cairo_image_surface_get_stride(a);
    const unsigned char* pa = cairo_image_surface_get_data(a);
    const unsigned char* pb = cairo_image_surface_get_data(b);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w * 4; ++x) {
            int diff = std::abs(int(pa[y * stride + x]) - int(pb[y * stride + x]));
            if (diff > d.most) d = {diff, x / 4, y};
        }
    cairo_surface_destroy(b);
    return d;
}

// A popup as the scene sets it up, then frames that change it and what lies under it. The renderer
// paints the pixels that show the popup's blur alone straight from the blur's copy, and fills the
// blur's box without copying the backdrop there, when the tree promises the blur covers its box;
// every other popup takes the walk. Either way each frame is the picture one walk paints.
// Named like a change, its function setting the popup up.
using PopupCase = Change;

class PopupFramesEqualOneWalk : public ::testing::TestWithParam<std::tuple<PopupCase, double>> {};

TEST_P(PopupFramesEqualOneWalk, FrameAfterFrame) {
    const auto& [popup, scale] = GetParam();
    Scene scene;
    popup.apply(scene);
    Renderer renderer;
    render(renderer, *scene.root, scale);
    Difference first = differenceFromOneWalk(renderer, *scene.root, scale);
    // Cairo and the renderer's own mix may round a channel of a translucent group differently,
    // and the blur's stretch where a repaint starts.
    EXPECT_LE(first.most, 2) << "first frame differs at " << first.x << ", " << first.y;
    for (int frame = 0; frame < 6; ++frame) {
        // The popup fades in and out, its card moves, and what lies under it moves: near the
        // screen's left edge, then across the blur's lower edge.
        scene.popup->setAlpha(frame % 3 == 2 ? 1.0 : 0.9 - 0.2 * frame / 5);
        scene.popupCard->setCenter(scene.popupCard->center() + Point{frame % 2 ? -7.0 : 5.0, 3});
        scene.stripe->setFrame({frame < 3 ? -30.0 + 10 * frame : 0, 200.0 + 30 * (frame % 4), 60, 20});
        render(renderer, *scene.root, scale);
        Difference d = differenceFromOneWalk(renderer, *scene.root, scale);
        EXPECT_LE(d.most, 2) << "frame " << frame << " differs at " << d.x << ", " << d.y;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Popups, PopupFramesEqualOneWalk,
    ::testing::Combine(::testing::Values(
        PopupCase{"asBuilt", [](Scene&) {}},
        PopupCase{"fadedFromTheStart", [](Scene& s) { s.popup->setAlpha(0.7); }},
        PopupCase{"overTheWholeScreen",
                  [](Scene& s) {
                      s.popup->setFrame(s.root->bounds());
                      s.blur->setFrame(s.popup->bounds());
                  }},
        PopupCase{"withABorder",
                  [](Scene& s) {
                      s.popup->layer().setBorderWidth(3);
                      s.popup->layer().setBorderColor(Color::hex(0x2244AA));
                  }},
        PopupCase{"clippingWithRoundCorners",
                  [](Scene& s) {
                      s.popup->setClipsToBounds(true);
                      s.popup->layer().setCornerRadius(24);
                  }},
        PopupCase{"inAFadedContainer",
                  [](Scene& s) {
                      auto container = std::make_shared<View>(s.root->bounds());
                      container->setAlpha(0.8);
                      s.popup->removeFromSuperview();
                      container->addSubview(s.popup);
                      Scene::add(*container, {150, 10, 40, 40}, Color::hex(0x22AA44));
                      s.root->addSubview(container);
                  }},
        PopupCase{"blurOffWholePixels",
                  [](Scene& s) {
                      s.popup->setFrame({0, 150.25, 200, 149.5});
                      s.blur->setFrame(s.popup->bounds());
                  }},
        // Too faint to blur, the blur paints its tint alone: not the copy the renderer expected.
        PopupCase{"blurTooFaintToBlur", [](Scene& s) { s.blurAnimator->setFractionComplete(0.001); }},
        // A frame with round corners cuts the card: the blur shows beside the cut.
        PopupCase{"cardCutByAFrame",
                  [](Scene& s) {
                      auto frame = std::make_shared<View>(Rect{30, 30, 100, 60});
                      frame->setClipsToBounds(true);
                      frame->layer().setCornerRadius(12);
                      s.popup->addSubview(frame);
                      s.popupCard->removeFromSuperview();
                      s.popupCard->setFrame({20, 10, 120, 70});
                      frame->addSubview(s.popupCard);
                  }},
        // A second blur over the popup reads what the first one painted.
        PopupCase{"withABlurOverIt",
                  [](Scene& s) {
                      auto over = std::make_shared<VisualEffectView>(BlurEffect{BlurEffect::Style::light});
                      over->setFrame({20, 20, 90, 60});
                      s.popup->addSubview(over);
                  }},
        PopupCase{"withATranslucentCard", [](Scene& s) { s.popupCard->setAlpha(0.6); }},
        // Beside the popup, not in it: at the popup's opacity in the first frame, it is painted
        // over the popup's group, not in it.
        PopupCase{"underASiblingAtItsOpacity",
                  [](Scene& s) {
                      auto sibling = Scene::add(*s.root, {10, 190, 180, 100}, Color::hex(0x884422));
                      sibling->setAlpha(0.9);
                  }},
        PopupCase{"underATranslucentOverlay",
                  [](Scene& s) {
                      Scene::add(*s.root, {0, 250, 200, 30}, Color::hex(0x000000, 0.3));
                  }}),
                       ::testing::Values(kScale, kFittedScale)),
    nameAtScale<PopupCase>);

// A window whose host steps frames with nothing changing asks for no repaint.
TEST(RepaintHost, AnIdleWindowAsksForNoFrame) {
    HeadlessHost host;
    auto screen = ui::make<ViewController>();
    screen->view()->setBackgroundColor(Color::white());
    auto label = std::make_shared<Label>("Idle");
    label->setFrame({20, 100, 200, 30});
    screen->view()->addSubview(label);
    host.show(screen);
    host.render();
    host.advance(1);
    EXPECT_FALSE(host.window()->needsDisplay());
    EXPECT_TRUE(host.render().damage().empty());
    label->setText("Busy");
    EXPECT_TRUE(host.window()->needsDisplay());
}

}  // namespace
}  // namespace ui
