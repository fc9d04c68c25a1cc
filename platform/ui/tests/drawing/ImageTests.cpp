#include <gtest/gtest.h>

#include "testsupport/TemporaryFolder.h"
#include "ui/drawing/Image.h"

namespace ui {
namespace {

class ImageFiles : public ::testing::Test {
protected:
    void write(const std::string& file, Size size, double scale, Color c) {
        ASSERT_TRUE(Image::filled(c, size, 0, scale).writePng(dir_ / file));
    }
    testsupport::TemporaryFolder dir_;
};

TEST_F(ImageFiles, ScaleComesFromTheFileName) {
    write("icon@2x.png", {10, 8}, 2, Color::red());
    Image image = Image::load(dir_ / "icon@2x.png");
    ASSERT_TRUE(image);
    EXPECT_EQ(image.scale(), 2);
    EXPECT_EQ(image.size(), (Size{10, 8}));
    EXPECT_EQ(image.pixelWidth(), 20);
}

TEST_F(ImageFiles, NamedPrefersTheScreenScaleThenHigherThenLower) {
    write("a.png", {4, 4}, 1, Color::red());
    write("a@3x.png", {4, 4}, 3, Color::red());
    EXPECT_EQ(Image::named("a", dir_.path(), 2).scale(), 3);
    EXPECT_EQ(Image::named("a", dir_.path(), 1).scale(), 1);
    write("b.png", {4, 4}, 1, Color::red());
    write("b@2x.png", {4, 4}, 2, Color::red());
    EXPECT_EQ(Image::named("b", dir_.path(), 3).scale(), 2);
    // A window drawn at a fractional scale, on a screen too small for its natural one, takes the
    // picture of the whole scale just above it, and shrinks it.
    EXPECT_EQ(Image::named("b", dir_.path(), 768.0 / 844).scale(), 1);
    EXPECT_EQ(Image::named("b", dir_.path(), 1.66).scale(), 2);
    EXPECT_EQ(Image::named("a", dir_.path(), 1.66).scale(), 3);
    EXPECT_FALSE(Image::named("missing", dir_.path(), 3));
    EXPECT_FALSE(Image::named("", dir_.path(), 3));
}

TEST_F(ImageFiles, UnreadableFileIsNull) {
    EXPECT_TRUE(Image::load(dir_.write("broken.png", "not a png")).isNull());
}

TEST(Image, FilledRoundedRectIsClearInItsCorners) {
    Image image = Image::filled(Color::hex(0x3366CC), {20, 10}, 5, 2);
    EXPECT_EQ(image.pixelWidth(), 40);
    EXPECT_EQ(image.pixel(0, 0).a, 0);
    Color mid = image.pixel(20, 10);
    EXPECT_NEAR(mid.r, 0x33 / 255.0, 0.01);
    EXPECT_NEAR(mid.b, 0xCC / 255.0, 0.01);
    EXPECT_EQ(mid.a, 1);
    // At a fractional scale, made at the whole scale above it: its edges end on whole pixels.
    Image fractional = Image::filled(Color::hex(0x3366CC), {20, 10}, 5, 0.85);
    EXPECT_EQ(fractional.scale(), 1);
    EXPECT_EQ(fractional.size(), (Size{20, 10}));
    EXPECT_EQ(fractional.pixel(10, 0).a, 1);
    EXPECT_EQ(fractional.pixel(10, 9).a, 1);
}

TEST(Image, ModesAndCapInsetsMakeNewValuesSharingPixels) {
    Image image = Image::filled(Color::black(), {4, 4});
    Image tinted = image.withRenderingMode(ImageRenderingMode::alwaysTemplate);
    Image stretchy = tinted.resizableImage({1, 1, 1, 1});
    EXPECT_FALSE(image.isTemplate());
    EXPECT_TRUE(stretchy.isTemplate());
    EXPECT_TRUE(stretchy.isResizable());
    EXPECT_EQ(stretchy.surface(), image.surface());
    EXPECT_FALSE(image == stretchy);
}

}  // namespace
}  // namespace ui
