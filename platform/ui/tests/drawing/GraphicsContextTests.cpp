#include <gtest/gtest.h>

#include <cairo.h>

#include "ui/drawing/GraphicsContext.h"

namespace ui {
namespace {

// A context no compositor paints in has no backdrop to read: a blur asked of it is its tint over
// what lies there, and nothing outside its rectangle changes.
TEST(GraphicsContext, ABackdropBlurWithoutACompositorIsItsTintAlone) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 20, 10);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    GraphicsContext context(cr, surface, 1);
    context.drawBackdropBlur({0, 0, 10, 10}, 8, Color{0, 0, 0, 0.5});
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    const unsigned char* pixels = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    auto green = [&](int x, int y) { return int(pixels[y * stride + x * 4 + 1]); };
    EXPECT_NEAR(green(5, 5), 128, 1);
    EXPECT_EQ(green(15, 5), 255);
    cairo_surface_destroy(surface);
}

}  // namespace
}  // namespace ui
