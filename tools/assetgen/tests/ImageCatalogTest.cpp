/*
 * Checks the list of images and the files the Renderer writes. Every listed image must have a
 * painter. Each file must have the right name and pixel size, and no partial file may be left
 * behind. Template icons must be black on transparency, the Amsler grid must have its layout, and
 * rendering the same image twice must give the same pixels. Each test writes into its own
 * temporary directory, which is removed after the test.
 */
#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdint>
#include <cstring>
#include <filesystem>

#include "TestData.h"
#include "assetgen/ImageCatalog.h"
#include "assetgen/Renderer.h"

namespace assetgen {
namespace {

TEST(ImageCatalogTest, EveryListedImageHasAPainter) {
    const auto specs = testsupport::bundleImages();
    // This is a lower bound, so adding images to the list does not break the test.
    EXPECT_GE(specs.size(), 67u);
    for (const auto& entry : specs) EXPECT_TRUE(painterFor(entry.name)) << entry.name;
    EXPECT_FALSE(painterFor("no-such-picture"));
}

// Owns a surface that was loaded back from a PNG and destroys it when it goes out of scope,
// including when an assertion ends the test early.
struct Rendered {
    cairo_surface_t* surface;
    ~Rendered() { cairo_surface_destroy(surface); }
};

class ImageFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test run's random seed and the test's name keep separate runs and separate tests
        // from sharing a directory.
        dir_ = std::filesystem::temp_directory_path() /
               ("assetgen-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    Rendered render(const foundation::ImageListEntry& entry, double scale = 2) {
        const Renderer renderer(testsupport::fontDir(), scale);
        renderer.render(entry, dir_);
        // The file is read back under the name that fileName gives, which is the same name render
        // wrote it to.
        return {cairo_image_surface_create_from_png((dir_ / renderer.fileName(entry)).c_str())};
    }

    std::filesystem::path dir_;
};

TEST_F(ImageFileTest, WritesThePictureAtItsPixelScale) {
    const foundation::ImageListEntry entry{"amsler-grid", 50, 40, false};
    // Scale 1 gives the plain name because the number is only added above 1.
    EXPECT_EQ(Renderer(testsupport::fontDir(), 3).fileName(entry), "amsler-grid@3x.png");
    EXPECT_EQ(Renderer(testsupport::fontDir(), 2).fileName(entry), "amsler-grid@2x.png");
    EXPECT_EQ(Renderer(testsupport::fontDir(), 1).fileName(entry), "amsler-grid.png");
    const Rendered png = render(entry, 3);
    ASSERT_EQ(cairo_surface_status(png.surface), CAIRO_STATUS_SUCCESS);
    // 50 × 40 points at scale 3 gives 150 × 120 pixels.
    EXPECT_EQ(cairo_image_surface_get_width(png.surface), 150);
    EXPECT_EQ(cairo_image_surface_get_height(png.surface), 120);
    // After the rename, no temporary file may remain.
    EXPECT_FALSE(std::filesystem::exists(dir_ / "amsler-grid@3x.png.partial"));
}

TEST_F(ImageFileTest, RefusesANameWithoutPainter) {
    EXPECT_THROW(render({"no-such-picture", 10, 10, false}), std::runtime_error);
}

// Template images are tinted where they are shown, which only works if they are pure black
// shapes on transparency; they must also draw something.
TEST_F(ImageFileTest, TemplateIconsAreBlackShapesOnTransparency) {
    for (const auto& entry : testsupport::bundleImages()) {
        if (!entry.isTemplate) continue;
        const Rendered png = render(entry);
        cairo_surface_t* s = png.surface;
        const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
        const int stride = cairo_image_surface_get_stride(s);
        const unsigned char* data = cairo_image_surface_get_data(s);
        int opaque = 0, transparent = 0;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                // Each ARGB32 pixel is one native-endian 32-bit word: alpha in the top byte, then
                // red, green and blue.
                const std::uint32_t v = reinterpret_cast<const std::uint32_t*>(data + y * stride)[x];
                // Cairo stores colour premultiplied by alpha, so black at any opacity has its low
                // 24 bits at zero.
                ASSERT_EQ(v & 0xFFFFFF, 0u) << entry.name << " has a coloured pixel";
                if ((v >> 24) > 200) ++opaque;
                if ((v >> 24) == 0) ++transparent;
            }
        }
        // More than 5% of the pixels must be nearly opaque and more than 20% fully clear: a 100 ×
        // 100 icon needs over 500 and over 2000.
        EXPECT_GT(opaque, w * h / 20) << entry.name;
        EXPECT_GT(transparent, w * h / 5) << entry.name;
    }
}

// Reads the ARGB32 word at (x, y) using the surface's stride, with no check that x and y are
// inside the surface.
std::uint32_t pixel(cairo_surface_t* s, int x, int y) {
    return reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(s) +
                                                  y * cairo_image_surface_get_stride(s))[x];
}

TEST_F(ImageFileTest, AmslerGridIsBlackOnWhiteWithACentreDot) {
    const Rendered png = render({"amsler-grid", 300, 300, false}, 1);
    // 0xFF000000 is fully opaque black.
    EXPECT_EQ(pixel(png.surface, 150, 150), 0xFF000000u);  // the centre dot
    EXPECT_EQ(pixel(png.surface, 20, 20), 0xFFFFFFFFu);    // inside a cell
    // Crossing the grid once horizontally meets 21 lines.
    int lines = 0;
    bool onLine = false;
    for (int x = 0; x < 300; ++x) {
        // The low byte is blue, and on a black and white picture it stands for how dark the pixel
        // is.
        const bool dark = (pixel(png.surface, x, 20) & 0xFF) < 128;
        // Only the start of each dark run is counted, so a line several pixels wide counts once.
        if (dark && !onLine) ++lines;
        onLine = dark;
    }
    // Twenty cells take 21 lines, and the thicker border falls on the outermost two.
    EXPECT_EQ(lines, 21);
}

TEST_F(ImageFileTest, RenderingIsReproducible) {
    const foundation::ImageListEntry entry{"ishihara_8", 100, 100, false};
    const Rendered a = render(entry);
    const Rendered b = render(entry);
    // The buffers are compared byte for byte over stride times height bytes.
    const int bytes = cairo_image_surface_get_stride(a.surface) * cairo_image_surface_get_height(a.surface);
    EXPECT_EQ(0, std::memcmp(cairo_image_surface_get_data(a.surface), cairo_image_surface_get_data(b.surface),
                             static_cast<std::size_t>(bytes)));
}

}  // namespace
}  // namespace assetgen
