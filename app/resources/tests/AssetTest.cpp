/*
 * Unit checks of the resource catalogues and value types. They cover the colour catalogue's JSON
 * parsing, a colour constant keeping its value, the image list read whole or not at all, and
 * equality and bundle lookup for images and files. Tests that touch the bundle create a
 * TempBundle, and the lookups resolve against its folder.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "../src/ColorCatalog.h"
#include "../src/ImageCatalog.h"
#include "TempBundle.h"
#include "foundation/Locale.h"
#include "resources/Asset.h"
#include "resources/File.h"
#include "resources/Files.h"

namespace vistrel {
namespace {

TEST(ColorCatalogTest, ReadsHexColoursWithOptionalAlphaAndSkipsTheRest) {
    const auto catalog = ColorCatalog::parse(
        R"({"ash": "#2D3142", "veil": "#FF000080", "bad": "#12345", "number": 7, "word": "red"})");
    ASSERT_TRUE(catalog);
    EXPECT_EQ(catalog->color("ash"), ui::Color::hex(0x2D3142));
    const auto veil = catalog->color("veil");
    ASSERT_TRUE(veil);
    EXPECT_EQ(veil->r, 1);
    // The alpha byte 80 in hex is 128 of 255, about 0.502.
    EXPECT_NEAR(veil->a, 128 / 255.0, 1e-12);
    EXPECT_EQ(catalog->size(), 2u);
    // Text that is not JSON, and JSON that is not an object, both give no catalogue at all.
    EXPECT_FALSE(ColorCatalog::parse("{not json"));
    EXPECT_FALSE(ColorCatalog::parse("[1, 2]"));
}

TEST(ColorAssetTest, ConstantIsOneObjectThatKeepsItsColour) {
    const ui::Color first = Asset::grass().color();
    // Each call returns the same object, which is how the colour read first stays with it.
    EXPECT_EQ(&Asset::grass(), &Asset::grass());
    // With the catalogue gone, the kept colour is still answered: no second lookup.
    testsupport::TempBundle empty;
    EXPECT_EQ(Asset::grass().color(), first);
}

// The generator refused any list with a malformed line when it drew the pictures, so such a list
// here is a damaged bundle: no half of it is trusted.
TEST(ImageCatalogTest, ReadsTheListWholeOrNotAtAll) {
    std::istringstream listed("# icons\nclose-icon 24 24 template\namsler-grid 300 300 original\n");
    const ImageCatalog catalog = ImageCatalog::parse(listed);
    ASSERT_TRUE(catalog.entry("close-icon"));
    EXPECT_TRUE(catalog.entry("close-icon")->isTemplate);
    ASSERT_TRUE(catalog.entry("amsler-grid"));
    EXPECT_FALSE(catalog.entry("amsler-grid")->isTemplate);

    std::istringstream damaged("close-icon 24 24 template\namsler-grid 300 original\n");
    // The second line lacks one of its two numbers, so even the good first line is dropped.
    EXPECT_TRUE(ImageCatalog::parse(damaged).entries().empty());
}

TEST(ImageAssetTest, EqualByName) {
    EXPECT_EQ(ImageAsset{"close-icon"}, Asset::closeIcon());
    EXPECT_NE(ImageAsset{"close-icon"}, ImageAsset{"ear-icon"});
}

TEST(FileTest, EqualByNameAndExtensionOnly) {
    // Folder and MIME type play no part in equality.
    EXPECT_EQ(File({"click", "m4a", "", "audio/x-m4a"}), File({"click", "m4a", "sounds", "audio/mp4"}));
    // A file with no extension differs from one with the same name that has an extension.
    EXPECT_NE(File({"click", "m4a", "", ""}), File({"click", std::nullopt, "", ""}));
    EXPECT_NE(Files::click(), Files::whipWhooshLow());
}

TEST(FileTest, FindsPlainAndLocalizedCopies) {
    testsupport::TempBundle bundle;
    bundle.write("click.m4a", "x");
    bundle.write("docs/en-GB.lproj/terms.html", "x");
    bundle.write("README", "x");
    EXPECT_EQ(Files::click().url(), bundle.path() / "click.m4a");
    // The locale picks the en-GB.lproj copy under the file's folder.
    EXPECT_EQ(File({"terms", "html", "docs", "text/html"}).url(foundation::Locale("en-GB")),
              bundle.path() / "docs/en-GB.lproj/terms.html");
    // Without an extension, the name alone is the file name.
    EXPECT_EQ(File({"README", std::nullopt, "", "text/plain"}).url(), bundle.path() / "README");
}

}  // namespace
}  // namespace vistrel
