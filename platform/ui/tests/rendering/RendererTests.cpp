#include <gtest/gtest.h>

#include <cairo.h>

#include <cmath>

#include "testsupport/GeometryPrinting.h"
#include "testsupport/SamePicture.h"
#include "ui/controls/ImageView.h"
#include "ui/drawing/GraphicsContext.h"
#include "ui/rendering/Renderer.h"
#include "ui/views/GradientLayer.h"
#include "ui/views/ShapeLayer.h"
#include "ui/views/View.h"

namespace ui {
namespace {

// Renders a tree and reads pixels in points.
class Rendering : public ::testing::Test {
protected:
    Color at(double x, double y, double scale = 2) {
        renderer.render(*root, root->bounds().size, scale, Color::white());
        return renderer.snapshot().pixel(int(x * scale), int(y * scale));
    }
    std::shared_ptr<View> add(Rect frame, Color color) {
        auto v = std::make_shared<View>(frame);
        v->setBackgroundColor(color);
        root->addSubview(v);
        return v;
    }
    std::shared_ptr<View> root = std::make_shared<View>(Rect{0, 0, 100, 100});
    Renderer renderer;
};

void expectColor(Color actual, Color expected, double tolerance = 0.02) {
    EXPECT_NEAR(actual.r, expected.r, tolerance);
    EXPECT_NEAR(actual.g, expected.g, tolerance);
    EXPECT_NEAR(actual.b, expected.b, tolerance);
    EXPECT_NEAR(actual.a, expected.a, tolerance);
}

TEST_F(Rendering, SurfaceIsTheSizeTimesTheScale) {
    at(0, 0, 3);
    EXPECT_EQ(renderer.pixelWidth(), 300);
    EXPECT_EQ(renderer.pixelHeight(), 300);
}

// At a fractional scale the frame has the whole pixels the root covers: none of its edge columns or
// rows shows the background through a part the root does not reach.
TEST(RenderingAtAFractionalScale, TheRootCoversEveryPixelOfTheFrame) {
    View root(Rect{0, 0, 390, 844});
    root.setBackgroundColor(Color::red());
    for (double scale : {768.0 / 844, 720.0 / 844, 0.85, 1.5, 1.66}) {
        SCOPED_TRACE(scale);
        Renderer renderer;
        renderer.render(root, root.bounds().size, scale, Color::black());
        EXPECT_EQ(renderer.pixelWidth(), int(std::floor(390 * scale + 1e-6)));
        EXPECT_EQ(renderer.pixelHeight(), int(std::floor(844 * scale + 1e-6)));
        Image frame = renderer.snapshot();
        for (int y : {0, renderer.pixelHeight() / 2, renderer.pixelHeight() - 1})
            expectColor(frame.pixel(renderer.pixelWidth() - 1, y), Color::red());
        expectColor(frame.pixel(renderer.pixelWidth() / 2, renderer.pixelHeight() - 1), Color::red());
    }
}

TEST_F(Rendering, RoundedCornersLeaveTheCornerEmpty) {
    auto card = add({10, 10, 80, 80}, Color::black());
    card->layer().setCornerRadius(20);
    expectColor(at(11, 11), Color::white());
    expectColor(at(50, 50), Color::black());
    expectColor(at(50, 11), Color::black());
}

TEST_F(Rendering, ClippingCutsSubviewsToTheRoundedBounds) {
    auto card = add({10, 10, 80, 80}, Color::clear());
    card->layer().setCornerRadius(20);
    auto child = std::make_shared<View>(Rect{-10, -10, 100, 100});
    child->setBackgroundColor(Color::red());
    card->addSubview(child);
    expectColor(at(5, 50), Color::red());  // not clipped yet
    card->setClipsToBounds(true);
    expectColor(at(5, 50), Color::white());
    expectColor(at(12, 12), Color::white());
    expectColor(at(50, 50), Color::red());
}

TEST_F(Rendering, GroupOpacityDoesNotLetOverlapsShowThrough) {
    auto group = add({0, 0, 100, 100}, Color::clear());
    auto a = std::make_shared<View>(Rect{10, 10, 50, 50}), b = std::make_shared<View>(Rect{30, 30, 50, 50});
    a->setBackgroundColor(Color::red());
    b->setBackgroundColor(Color::black());
    group->addSubview(a);
    group->addSubview(b);
    group->setAlpha(0.5);
    // The overlap shows the top view at half strength, not red under black.
    expectColor(at(40, 40), Color::white(0.5), 0.03);
    expectColor(at(20, 20), Color{1, 0.5, 0.5, 1}, 0.03);
}

TEST_F(Rendering, ShadowsFallOutsideTheShapeAndFadeWithDistance) {
    auto card = add({30, 30, 40, 40}, Color::white());
    card->layer().setShadowColor(Color::black());
    card->layer().setShadowOpacity(0.5);
    card->layer().setShadowRadius(6);
    card->layer().setShadowOffset({0, 5});
    Color near = at(50, 72), far = at(50, 82), beyond = at(50, 95);
    EXPECT_LT(near.r, 0.9);
    EXPECT_GT(far.r, near.r);
    expectColor(beyond, Color::white());
    expectColor(at(50, 50), Color::white());  // the card itself
    // The mask is cached: drawing again with the same shape gives the same pixels.
    Color again = at(50, 72);
    EXPECT_EQ(again, near);
    card->layer().setShadowPath(Path::rect({0, 0, 40, 20}));  // a shorter shape casts higher
    EXPECT_GT(at(50, 72).r, near.r);
}

// An opaque body hides the middle of its own shadow, so the renderer paints only the shadow around
// it. The picture must be the one a shadow painted whole gives: here the same shadow comes from a
// clear parent's path, with the opaque body a child drawn over it.
TEST(ShadowUnderAnOpaqueBody, IsPaintedOnlyWhereItShowsWithTheSamePixels) {
    auto shadowed = [](View& view) {
        view.layer().setShadowColor(Color::black().withAlpha(0.3));
        view.layer().setShadowOpacity(1);
        view.layer().setShadowRadius(10);
        view.layer().setShadowOffset({0, 5});
    };
    for (double scale : {1.0, 2.0, 3.0, 2.5}) {
        for (Point origin : {Point{20, 30}, Point{20.25, 30.5}}) {
            Rect frame{origin, {60, 44}};
            auto own = std::make_shared<View>(Rect{0, 0, 100, 110});
            auto card = std::make_shared<View>(frame);
            card->setBackgroundColor(Color::white());
            card->layer().setCornerRadius(12);
            shadowed(*card);
            own->addSubview(card);

            auto parent = std::make_shared<View>(Rect{0, 0, 100, 110});
            auto holder = std::make_shared<View>(frame);
            holder->layer().setShadowPath(Path::roundedRect({{0, 0}, frame.size}, 12));
            shadowed(*holder);
            auto body = std::make_shared<View>(Rect{{0, 0}, frame.size});
            body->setBackgroundColor(Color::white());
            body->layer().setCornerRadius(12);
            holder->addSubview(body);
            parent->addSubview(holder);

            Renderer a, b;
            a.render(*own, own->bounds().size, scale, Color{0.9, 0.95, 1, 1});
            b.render(*parent, parent->bounds().size, scale, Color{0.9, 0.95, 1, 1});
            EXPECT_TRUE(testsupport::samePicture(a.snapshot(), b.snapshot()))
                << "scale " << scale << " at " << origin.x << ", " << origin.y;
        }
    }
}

TEST_F(Rendering, BorderIsDrawnInsideTheBoundsOverSubviews) {
    auto box = add({20, 20, 60, 60}, Color::white());
    auto child = std::make_shared<View>(Rect{0, 0, 60, 60});
    child->setBackgroundColor(Color::red());
    box->addSubview(child);
    box->layer().setBorderWidth(4);
    box->layer().setBorderColor(Color::black());
    expectColor(at(21, 50), Color::black());
    expectColor(at(25, 50), Color::red());
    expectColor(at(19, 50), Color::white());
}

TEST_F(Rendering, AStrokesCapsAndJoinsStayWithIt) {
    // A shape stroked with round joins on a layer that also has a square border: the border,
    // stroked after the shape, keeps its square corners.
    auto shape = std::make_shared<ShapeLayer>();
    shape->setFrame({0, 0, 40, 40});
    shape->setPath(Path::roundedRect({15, 15, 10, 10}, 0));
    shape->setFillColor(Color::clear());
    shape->setStrokeColor(Color::red());
    shape->setLineWidth(6);
    shape->setLineJoin(LineJoin::round);
    shape->setLineCap(LineCap::round);
    shape->setBorderWidth(8);
    shape->setBorderColor(Color::black());
    add({0, 0, 40, 40}, Color::clear())->layer().addSublayer(shape);
    expectColor(at(0.6, 0.6), Color::black());
    expectColor(at(12.1, 12.1), Color::white());  // the shape's own joins are round
    expectColor(at(13, 20), Color::red());
}

TEST_F(Rendering, TemplateImagesTakeTheTintOfTheirView) {
    auto icon = std::make_shared<ImageView>(
        Image::filled(Color::black(), {20, 20}, 0, 2).withRenderingMode(ImageRenderingMode::alwaysTemplate));
    icon->setFrame({40, 40, 20, 20});
    root->addSubview(icon);
    root->setTintColor(Color::red());
    expectColor(at(50, 50), Color::red());
    icon->setTintColor(Color::hex(0x00FF00));
    expectColor(at(50, 50), Color::hex(0x00FF00));
    icon->setImage(icon->image().withRenderingMode(ImageRenderingMode::alwaysOriginal));
    expectColor(at(50, 50), Color::black());
}

TEST_F(Rendering, ContentModesPlaceTheImage) {
    Size image{20, 10};
    Rect bounds{0, 0, 100, 100};
    EXPECT_EQ(GraphicsContext::imageRect(image, bounds, ContentMode::scaleToFill), bounds);
    EXPECT_EQ(GraphicsContext::imageRect(image, bounds, ContentMode::scaleAspectFit), (Rect{0, 25, 100, 50}));
    EXPECT_EQ(GraphicsContext::imageRect(image, bounds, ContentMode::scaleAspectFill),
              (Rect{-50, 0, 200, 100}));
    EXPECT_EQ(GraphicsContext::imageRect(image, bounds, ContentMode::center), (Rect{40, 45, 20, 10}));
}

TEST_F(Rendering, NineSliceKeepsTheCapsAndStretchesTheMiddle) {
    // A 10 x 10 image: a black 3-point frame around a red centre, stretched to 80 x 40.
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 10, 10);
    cairo_t* cr = cairo_create(s);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_paint(cr);
    cairo_set_source_rgb(cr, 1, 0, 0);
    cairo_rectangle(cr, 3, 3, 4, 4);
    cairo_fill(cr);
    cairo_destroy(cr);
    Image image = Image::fromSurface(s, 1).resizableImage({3, 3, 3, 3});
    cairo_surface_destroy(s);
    auto view = std::make_shared<ImageView>(image);
    view->setFrame({10, 30, 80, 40});
    root->addSubview(view);
    expectColor(at(11.5, 50), Color::black());
    expectColor(at(14, 50), Color::red());
    expectColor(at(88.5, 50), Color::black());
    expectColor(at(50, 31.5), Color::black());
}

// A rounded button's background: a (2r + 1)-point square filled with rounded corners, made for the
// scale it is drawn at and stretched from its caps; and a picture of that scale whose caps end
// inside a pixel (a copy of a frame at a fractional scale). Every slice must paint its part: the
// middle, each edge, the corners' inside.
TEST_F(Rendering, NineSliceFillsItsWholeAreaAtEveryScale) {
    constexpr double r = 12;
    const Color green = Color::hex(0x27AE60);
    for (double scale : {1.0, 2.0, 3.0, 768.0 / 844, 0.85, 711.0 / 844, 1.5, 1.25}) {
        SCOPED_TRACE(scale);
        const int side = int(std::ceil((2 * r + 1) * scale));
        cairo_surface_t* square = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, side, side);
        cairo_t* cr = cairo_create(square);
        cairo_set_source_rgb(cr, green.r, green.g, green.b);
        cairo_paint(cr);
        cairo_destroy(cr);
        const Image button = Image::filled(green, {2 * r + 1, 2 * r + 1}, r, scale);
        const Image copy = Image::fromSurface(square, scale);
        cairo_surface_destroy(square);
        for (const Image& image : {button, copy}) {
            auto view = std::make_shared<ImageView>(image.resizableImage({r, r, r, r}));
            view->setFrame({10, 30, 80, 40});
            root->addSubview(view);
            for (Point p :
                 {Point{50, 50}, Point{50, 31}, Point{50, 69}, Point{11, 50}, Point{89, 50}, Point{20, 40},
                  Point{80, 60}, Point{30, 50}, Point{70, 50}, Point{50, 36}, Point{50, 64}}) {
                SCOPED_TRACE(::testing::PrintToString(p));
                expectColor(at(p.x, p.y, scale), green, 0.03);
            }
            view->removeFromSuperview();
        }
        // The button's corners stay round.
        auto view = std::make_shared<ImageView>(button.resizableImage({r, r, r, r}));
        view->setFrame({10, 30, 80, 40});
        root->addSubview(view);
        expectColor(at(10.5, 30.5, scale), Color::white(), 0.03);
        view->removeFromSuperview();
    }
}

// A picture drawn smaller than its pixels is filtered, not sampled: its one-pixel checks blend to
// grey, at each size it is shown at, on every frame, also as a tinted template.
TEST_F(Rendering, APictureDrawnSmallerBlendsItsPixelsAtEverySize) {
    // 300 x 300 pixels at scale 3: red on the left, blue on the right, black and white checks below.
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 300, 300);
    cairo_t* cr = cairo_create(s);
    cairo_set_source_rgb(cr, 1, 0, 0);
    cairo_rectangle(cr, 0, 0, 150, 150);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0, 0, 1);
    cairo_rectangle(cr, 150, 0, 150, 150);
    cairo_fill(cr);
    for (int y = 150; y < 300; ++y)
        for (int x = 0; x < 300; ++x) {
            double v = (x + y) % 2;
            cairo_set_source_rgb(cr, v, v, v);
            cairo_rectangle(cr, x, y, 1, 1);
            cairo_fill(cr);
        }
    cairo_destroy(cr);
    auto view = std::make_shared<ImageView>(Image::fromSurface(s, 3));
    cairo_surface_destroy(s);
    root->addSubview(view);

    const Color grey{0.5, 0.5, 0.5, 1};
    for (double side : {40.0, 60.0, 40.0}) {
        SCOPED_TRACE(side);
        view->setFrame({10, 10, side, side});
        for (int frame = 0; frame < 2; ++frame) {
            expectColor(at(10 + side / 4, 10 + side / 4), Color::red());
            expectColor(at(10 + side * 3 / 4, 10 + side / 4), Color::hex(0x0000FF));
            expectColor(at(10 + side / 2, 10 + side * 3 / 4), grey, 0.1);
        }
    }
    view->setImage(view->image().withRenderingMode(ImageRenderingMode::alwaysTemplate));
    view->setTintColor(Color::hex(0x00FF00));
    expectColor(at(20, 20), Color::hex(0x00FF00));
}

TEST_F(Rendering, GradientRunsFromStartToEnd) {
    auto view = add({0, 0, 100, 100}, Color::clear());
    auto gradient = std::make_shared<GradientLayer>();
    gradient->setFrame({0, 0, 100, 100});
    gradient->setColors({Color::black(), Color::white()});
    view->layer().addSublayer(gradient);
    EXPECT_LT(at(50, 2).r, 0.05);
    EXPECT_NEAR(at(50, 50).r, 0.5, 0.03);
    EXPECT_GT(at(50, 98).r, 0.95);
    gradient->setStartPoint({0, 0.5});
    gradient->setEndPoint({1, 0.5});
    EXPECT_LT(at(2, 50).r, 0.05);
    EXPECT_GT(at(98, 50).r, 0.95);
    view->setAlpha(0.5);  // drawn without the cache, through the alpha
    EXPECT_NEAR(at(2, 50).r, 0.5, 0.03);
}

TEST_F(Rendering, HiddenAndTransparentViewsAreSkippedAndTransformsApply) {
    auto box = add({40, 40, 20, 20}, Color::black());
    box->setHidden(true);
    expectColor(at(50, 50), Color::white());
    box->setHidden(false);
    box->setAlpha(0);
    expectColor(at(50, 50), Color::white());
    box->setAlpha(1);
    box->setTransform(Transform::scale(2));
    expectColor(at(33, 50), Color::black());
}

}  // namespace
}  // namespace ui
