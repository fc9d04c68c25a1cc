/*
 * Checks the system font's size, weight and metrics, lookup by name, the ordering of weights, and
 * registration of a font file while the program runs. The registration test works on a private
 * copy of an installed font, so it depends on the machine and skips itself where that font is
 * absent; the other tests need only the system font.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "testsupport/TemporaryFolder.h"
#include "ui/drawing/Font.h"

namespace ui {
namespace {

TEST(Font, SystemFontKeepsFractionalSizeAndWeight) {
    Font f = Font::system(3.39, FontWeight::bold);
    EXPECT_DOUBLE_EQ(f.size(), 3.39);
    EXPECT_EQ(f.weight(), FontWeight::bold);
    // Bold maps to the numeric weight 700.
    EXPECT_EQ(f.numericWeight(), 700);
    // A 3.39-point face must still report a line height between 3 and 6 points, so a fractional
    // size is kept rather than rounded away.
    EXPECT_GT(f.lineHeight(), 3.0);
    EXPECT_LT(f.lineHeight(), 6.0);
}

TEST(Font, MetricsScaleWithSize) {
    Font small = Font::system(10), large = Font::system(40);
    EXPECT_NEAR(large.ascender() / small.ascender(), 4.0, 0.1);
    EXPECT_GT(large.capHeight(), 20);
    EXPECT_LT(large.capHeight(), large.ascender());
}

TEST(Font, UnknownNameGivesNothing) {
    EXPECT_FALSE(Font::named("No-Such-Face-Anywhere", 12));
}

TEST(Font, WeightsAreOrderedLightestFirst) {
    int last = 0;
    // Walks every enumerator from the first to black by its integer value, so each one must map to
    // a strictly greater numeric weight than the one before it.
    for (int w = 0; w <= int(FontWeight::black); ++w) {
        EXPECT_GT(numericWeight(FontWeight(w)), last);
        last = numericWeight(FontWeight(w));
    }
}

TEST(Font, RegisteredFileIsFoundByPostScriptName) {
    // A font file outside fontconfig's configured directories, copied into a temporary folder.
    std::filesystem::path source = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf";
    if (!std::filesystem::exists(source)) GTEST_SKIP() << "no test font installed";
    testsupport::TemporaryFolder dir;
    auto copy = dir / "Registered.ttf";
    std::filesystem::copy_file(source, copy, std::filesystem::copy_options::overwrite_existing);
    // Registering must raise the generation counter, so that anything holding fonts can tell the
    // set of faces has changed.
    unsigned generation = Font::generation();
    EXPECT_TRUE(Font::registerFile(copy));
    EXPECT_GT(Font::generation(), generation);
    auto font = Font::named("DejaVuSansMono-Bold", 12.5);
    ASSERT_TRUE(font);
    EXPECT_EQ(font->family(), "DejaVu Sans Mono");
    EXPECT_EQ(font->weight(), FontWeight::bold);
    EXPECT_DOUBLE_EQ(font->size(), 12.5);
    auto names = Font::fontNames("DejaVu Sans Mono");
    EXPECT_NE(std::find(names.begin(), names.end(), "DejaVuSansMono-Bold"), names.end());
    // A path with no file behind it is refused rather than registered.
    EXPECT_FALSE(Font::registerFile(dir / "missing.ttf"));
}

}  // namespace
}  // namespace ui
