/*
 * Checks the image filters on small 40 × 40 surfaces. A black half and a white half test the blur,
 * the directional blur and the loss of contrast. A white surface tests the darkened centre, and a
 * red surface tests the protanopia simulation.
 */
#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdint>

#include "assetgen/ImageFilters.h"

namespace assetgen {
namespace {

struct Surface {
    // Each test gets a fresh 40 × 40 ARGB32 surface, which is destroyed when the test ends.
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 40, 40);
    ~Surface() { cairo_surface_destroy(s); }
    std::uint32_t at(int x, int y) const {
        // The surface is flushed so that Cairo's pending drawing reaches the pixel data before it
        // is read.
        cairo_surface_flush(s);
        return reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(s) +
                                                      y * cairo_image_surface_get_stride(s))[x];
    }
    // Red sits in bits 16 to 23 of the pixel word.
    int red(int x, int y) const { return static_cast<int>((at(x, y) >> 16) & 0xFF); }
    int green(int x, int y) const { return static_cast<int>((at(x, y) >> 8) & 0xFF); }
};

// Black left half, white right half.
void halves(const Surface& surface) {
    cairo_t* cr = cairo_create(surface.s);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_paint(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    // The white part covers x from 20 to 39, so the edge lies between columns 19 and 20.
    cairo_rectangle(cr, 20, 0, 20, 40);
    cairo_fill(cr);
    cairo_destroy(cr);
}

TEST(ImageFiltersTest, BlurSoftensAnEdgeButKeepsFlatAreas) {
    Surface surface;
    halves(surface);
    filters::blur(surface.s, 4);
    // Columns 1 and 38 lie farther from the edge than the radius of 4, so they must stay pure
    // black and pure white.
    EXPECT_EQ(surface.red(1, 20), 0);
    EXPECT_EQ(surface.red(38, 20), 255);
    // The columns on either side of the edge must now mix the two shades.
    EXPECT_GT(surface.red(19, 20), 60);
    EXPECT_LT(surface.red(20, 20), 195);
}

TEST(ImageFiltersTest, DirectionalBlurSmearsOnlyAlongItsDirection) {
    Surface surface;
    halves(surface);
    // π/2 radians smears up and down, which runs along the vertical edge and so leaves it sharp.
    filters::directionalBlur(surface.s, 1.5707963267948966, 10);  // vertical: the vertical edge stays sharp
    EXPECT_EQ(surface.red(19, 20), 0);
    EXPECT_EQ(surface.red(20, 20), 255);
    // An angle of 0 smears left and right across the edge, so column 19 picks up white.
    filters::directionalBlur(surface.s, 0, 10);
    EXPECT_GT(surface.red(19, 20), 60);
}

TEST(ImageFiltersTest, ReducedContrastPullsTowardGrey) {
    Surface surface;
    halves(surface);
    filters::reduceContrast(surface.s, 0.5);
    // Black must rise above 60 and white must fall below 220.
    EXPECT_GT(surface.red(5, 5), 60);
    EXPECT_LT(surface.red(30, 5), 220);
}

TEST(ImageFiltersTest, ScotomaDarkensTheCentreOnly) {
    Surface surface;
    cairo_t* cr = cairo_create(surface.s);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_destroy(cr);
    filters::darkenCenter(surface.s, 10, 0.9);
    // The centre must darken below 60 while the corner stays pure white.
    EXPECT_LT(surface.red(20, 20), 60);
    EXPECT_EQ(surface.red(0, 0), 255);
}

TEST(ImageFiltersTest, ProtanopiaTurnsRedAndGreenYellowish) {
    Surface surface;
    cairo_t* cr = cairo_create(surface.s);
    cairo_set_source_rgb(cr, 1, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    filters::simulate(surface.s, CvdSimulation(Dichromacy::protanopia));
    // Red loses its redness: red and green channels come out about equal.
    EXPECT_NEAR(surface.red(5, 5), surface.green(5, 5), 3);
}

}  // namespace
}  // namespace assetgen
