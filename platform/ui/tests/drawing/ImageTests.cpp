/*
 * Tests reading and writing PNG images: the scale taken from an "@Nx" suffix, the choice among
 * scale variants made by Image::named, the reason given when a file yields no image, and filled
 * and resizable images. The fixtures write real PNGs into a temporary folder. ImageLoading also
 * forges headers that declare other dimensions and carry a matching checksum, so the size checks
 * are reached before any decoder sees the pixels.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "testsupport/TemporaryFolder.h"
#include "ui/drawing/Image.h"

namespace ui {
namespace {

class ImageFiles : public ::testing::Test {
protected:
    void write(const std::string& file, Size size, double scale, Color c) {
        // Writing must succeed or the test stops here; the file holds a plain fill at the given
        // point size and scale.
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
    // Ten points at scale 2 are 20 pixels across.
    EXPECT_EQ(image.pixelWidth(), 20);
}

TEST_F(ImageFiles, NamedPrefersTheScreenScaleThenHigherThenLower) {
    write("a.png", {4, 4}, 1, Color::red());
    write("a@3x.png", {4, 4}, 3, Color::red());
    // No file exists for scale 2, so the next higher one, @3x, wins over the lower a.png.
    EXPECT_EQ(Image::named("a", dir_.path(), 2).scale(), 3);
    EXPECT_EQ(Image::named("a", dir_.path(), 1).scale(), 1);
    write("b.png", {4, 4}, 1, Color::red());
    write("b@2x.png", {4, 4}, 2, Color::red());
    // At scale 3 nothing higher exists, so the nearest lower file, @2x, is taken.
    EXPECT_EQ(Image::named("b", dir_.path(), 3).scale(), 2);
    // A window drawn at a fractional scale, on a screen too small for its natural one, takes the
    // picture of the whole scale just above it, and shrinks it.
    EXPECT_EQ(Image::named("b", dir_.path(), 768.0 / 844).scale(), 1);
    // 768 / 844 is about 0.91, and the whole scale above it is 1, which gives b.png; 1.66 rounds
    // up to 2, which b has, while a has no @2x and so gets @3x, just as it does at scale 2.
    EXPECT_EQ(Image::named("b", dir_.path(), 1.66).scale(), 2);
    EXPECT_EQ(Image::named("a", dir_.path(), 1.66).scale(), 3);
    EXPECT_FALSE(Image::named("missing", dir_.path(), 3));
    EXPECT_FALSE(Image::named("", dir_.path(), 3));
}

TEST_F(ImageFiles, UnreadableFileIsNull) {
    // dir_.write returns the path of the file it made, so the load reads plain text with no PNG
    // signature.
    EXPECT_TRUE(Image::load(dir_.write("broken.png", "not a png")).isNull());
}

// The bitwise CRC-32 that PNG chunks carry: start from all ones, shift right one bit at a time,
// fold in the constant whenever the low bit was set, and invert at the end.
std::uint32_t crc32(std::string_view bytes) {
    std::uint32_t crc = 0xFFFFFFFF;
    for (unsigned char byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
    }
    return ~crc;
}

// Stores value as four bytes, most significant first, which is the byte order of PNG integers; the
// four bytes from at must already exist.
void putBigEndian(std::string& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = char(value >> (24 - 8 * i));
}

class ImageLoading : public ImageFiles {
protected:
    // A PNG of 4 x 4 pixels, as the toolkit writes it.
    std::string png() {
        write("source.png", {4, 4}, 1, Color::red());
        std::ifstream in(dir_ / "source.png", std::ios::binary);
        // Reads the whole file into a string, so that the forgers below can patch it in place.
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // The same file, its header declaring other dimensions (with a checksum that matches them), so
    // that only its size gives it away.
    std::string declaring(std::uint32_t width, std::uint32_t height) {
        std::string bytes = png();
        // In a PNG the eight-byte signature is followed by the IHDR chunk, with its length at
        // offset 8, its type at 12, the width at 16 and the height at 20.
        putBigEndian(bytes, 16, width);
        putBigEndian(bytes, 20, height);
        // The chunk checksum covers the type and the 13 data bytes, 17 bytes from offset 12, and
        // sits right after them at 12 + 17 = 29. Without a matching checksum the file would be
        // refused as damaged before its dimensions were judged.
        putBigEndian(bytes, 29, crc32(std::string_view(bytes).substr(12, 17)));
        return bytes;
    }
    std::string failureOf(const std::filesystem::path& file) {
        // The failure starts as "(none)", so a load that fails without saying why shows up as that
        // rather than as an empty message.
        std::string failure = "(none)";
        EXPECT_FALSE(Image::load(file, &failure)) << file;
        return failure;
    }
};

TEST_F(ImageLoading, SaysWhyAFileGivesNoImage) {
    const std::string good = png();
    ASSERT_TRUE(Image::load(dir_ / "source.png"));
    std::filesystem::create_directory(dir_ / "folder.png");
    // Sparse: its size alone refuses it.
    const auto large = dir_.write("large.png", good);
    // 33554432 bytes is 32 MiB, so one byte more trips the file-size check without any data being
    // written.
    std::filesystem::resize_file(large, Image::kMaxFileBytes + 1);
    struct Case {
        std::filesystem::path file;
        std::string failure;
    };
    // Each case fails at a different stage, from a file that does not exist to one the decoder
    // starts on and finds short. A header of 0 x 4 counts as damaged, while 8193 x 1 breaks the
    // 8192 limit on a side even though its 8193 pixels are far under the 16777216 total.
    const Case cases[] = {
        {dir_ / "missing.png", "is missing"},
        {dir_ / "folder.png", "is not a regular file"},
        {dir_.write("empty.png", ""), "is not a PNG"},
        {dir_.write("page.png", "<html>404 Not Found</html>"), "is not a PNG"},
        {dir_.write("jpeg.png", "\xFF\xD8\xFF\xE0\0\x10JFIF"), "is not a PNG"},
        {dir_.write("signature.png", good.substr(0, 8)), "is damaged (no image header)"},
        {dir_.write("half.png", good.substr(0, good.size() / 2)),
         "is damaged (error while reading from input stream)"},
        {dir_.write("no-pixels.png", declaring(0, 4)), "is damaged (it declares no pixels)"},
        {dir_.write("huge.png", declaring(30000, 30000)),
         "declares 30000 x 30000 pixels, more than 8192 a side or 16777216 in all"},
        {dir_.write("wide.png", declaring(8193, 1)),
         "declares 8193 x 1 pixels, more than 8192 a side or 16777216 in all"},
        {large, "is larger than 33554432 bytes"},
    };
    for (const auto& c : cases) EXPECT_EQ(failureOf(c.file), c.failure) << c.file;
}

// 30 000 x 30 000 pixels are 3.6 GB decoded. The header says so before a pixel is decoded: a
// decoder given it would allocate the surface first and fail only on the missing rows.
TEST_F(ImageLoading, APictureDeclaringAbsurdDimensionsIsRefusedBeforeDecoding) {
    const auto file = dir_.write("huge@2x.png", declaring(30000, 30000));
    std::string failure;
    // At scale 2, named picks the @2x variant, and its failure comes back with the file's full
    // path in front.
    EXPECT_FALSE(Image::named("huge", dir_.path(), 2, &failure));
    EXPECT_EQ(failure,
              file.string() + " declares 30000 x 30000 pixels, more than 8192 a side or 16777216 in all");
    // A header within the bound goes on to the decoder.
    const auto fits = dir_.write("fits.png", declaring(1000, 1000));
    // 1000 x 1000 is within both bounds, so the refusal comes later, from decoding a file that
    // holds only 4 x 4 pixels of data.
    EXPECT_NE(failureOf(fits).find("is damaged"), std::string::npos) << "decoded, and found short of rows";
}

TEST_F(ImageLoading, ADamagedVariantIsNotPassedOverForAnotherScale) {
    write("a@3x.png", {4, 4}, 3, Color::red());
    const auto damaged = dir_.write("a@2x.png", "not a png");
    std::string failure;
    EXPECT_FALSE(Image::named("a", dir_.path(), 2, &failure));
    // The damaged @2x file is reported as it is; named does not skip it in favour of the sound @3x
    // file.
    EXPECT_EQ(failure, damaged.string() + " is not a PNG");
    EXPECT_TRUE(Image::named("a", dir_.path(), 3)) << "the screen's own scale is sound";
    EXPECT_FALSE(Image::named("none", dir_.path(), 2, &failure));
    // When no variant exists at all, the message lists every name tried, highest scale first,
    // followed by the folder.
    EXPECT_EQ(failure, "no file none@3x.png, none@2x.png or none.png in " + dir_.path().string());
}

TEST(Image, FilledRoundedRectIsClearInItsCorners) {
    Image image = Image::filled(Color::hex(0x3366CC), {20, 10}, 5, 2);
    EXPECT_EQ(image.pixelWidth(), 40);
    // Twenty points at scale 2 give 40 pixels, and the 5-point corner radius (10 pixels) leaves
    // pixel (0, 0) clear, while pixel (20, 10) is the opaque centre.
    EXPECT_EQ(image.pixel(0, 0).a, 0);
    Color mid = image.pixel(20, 10);
    EXPECT_NEAR(mid.r, 0x33 / 255.0, 0.01);
    EXPECT_NEAR(mid.b, 0xCC / 255.0, 0.01);
    EXPECT_EQ(mid.a, 1);
    // At a fractional scale, made at the whole scale above it: its edges end on whole pixels.
    Image fractional = Image::filled(Color::hex(0x3366CC), {20, 10}, 5, 0.85);
    // Scale 0.85 is drawn at scale 1, so the size stays 20 x 10 points and the top and bottom rows
    // at x 10, away from the corners, are fully opaque rather than partly covered.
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
    // The template mode and the cap insets live on the new values while they keep the same
    // surface; equality still tells the values apart.
    EXPECT_EQ(stretchy.surface(), image.surface());
    EXPECT_FALSE(image == stretchy);
}

}  // namespace
}  // namespace ui
