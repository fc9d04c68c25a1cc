// A missing or damaged resource stops the program with a message that names it, then the file at
// fault and what is wrong with it.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "TempBundle.h"
#include "foundation/ScopedReplacement.h"
#include "resources/ColorAsset.h"
#include "resources/File.h"
#include "resources/FontStyle.h"
#include "resources/ImageAsset.h"
#include "ui/drawing/Image.h"

namespace vistrel {
namespace {

using ResourceFailureDeathTest = ::testing::Test;

// The TempBundle is built first so that, while the test runs, the accessors look only at what the
// test writes into its folder. EXPECT_DEATH searches the dying process's error output for its
// pattern as a regular expression, so the full stops are escaped and text may follow the match.
TEST_F(ResourceFailureDeathTest, MissingColourNamesTheColour) {
    testsupport::TempBundle bundle;
    bundle.write("colors.json", R"({"ash": "#2D3142"})");
    // colors.json reads well here and only lacks the key, so the message needs to name the colour
    // and nothing more.
    EXPECT_DEATH(ColorAsset("no-such-colour").color(), "Unable to load color asset named no-such-colour\\.");
}

TEST_F(ResourceFailureDeathTest, MissingImageNamesTheImageExactlyAsAsked) {
    testsupport::TempBundle bundle;
    // No images.list is written at all, and the name keeps its capitals in the message.
    EXPECT_DEATH(ImageAsset{"Close-Icon"}.image(), "Unable to load image asset named Close-Icon\\.");
}

TEST_F(ResourceFailureDeathTest, ListedImageWithoutItsFileIsMissing) {
    testsupport::TempBundle bundle;
    bundle.write("images.list", "ghost 10 10 original\n");
    // An entry in the list whose picture file was never written still fails with the plain
    // missing-asset message.
    EXPECT_DEATH(ImageAsset{"ghost"}.image(), "Unable to load image asset named ghost\\.");
}

TEST_F(ResourceFailureDeathTest, ADamagedImageListOrPictureIsNamedWithWhatIsWrong) {
    {
        // The second line has a name and one number and no closing newline; the message quotes
        // that line as it stands.
        testsupport::TempBundle bundle;
        bundle.write("images.list", "close-icon 24 24 template\nred-heart-3d 4");
        EXPECT_DEATH(
            ImageAsset{"red-heart-3d"}.image(),
            "Unable to load image asset named red-heart-3d\\. .*/images\\.list is truncated at line 2: "
            "\"red-heart-3d 4\"");
    }
    {
        // A well-formed list that lacks the name is reported as such, naming the list file.
        testsupport::TempBundle bundle;
        bundle.write("images.list", "close-icon 24 24 template\n");
        EXPECT_DEATH(ImageAsset{"red-heart-3d"}.image(),
                     "Unable to load image asset named red-heart-3d\\. It is not listed in .*/images\\.list");
    }
    {
        testsupport::TempBundle bundle;
        bundle.write("images.list", "red-heart-3d 4 4 original\nsilver-plate 4 4 original\n");
        // The @3x file holds HTML rather than PNG bytes.
        bundle.write("images/red-heart-3d@3x.png", "<html>404</html>");
        EXPECT_DEATH(
            ImageAsset{"red-heart-3d"}.image(),
            "Unable to load image asset named red-heart-3d\\. .*/images/red-heart-3d@3x\\.png is not a PNG");
        // A PNG cut short.
        ASSERT_TRUE(ui::Image::filled(ui::Color::red(), {4, 4}, 0, 3).writePng(bundle.path() / "full.png"));
        // The PNG just written is read back whole as bytes.
        std::ifstream in(bundle.path() / "full.png", std::ios::binary);
        const std::string png{std::istreambuf_iterator<char>(in), {}};
        // Keeping the first half makes a file that starts as a PNG but stops early; a 200-byte
        // PNG, for example, keeps 100 bytes.
        bundle.write("images/silver-plate@3x.png", png.substr(0, png.size() / 2));
        EXPECT_DEATH(
            ImageAsset{"silver-plate"}.image(),
            "Unable to load image asset named silver-plate\\. .*/images/silver-plate@3x\\.png is damaged");
    }
}

TEST_F(ResourceFailureDeathTest, ADamagedColourFileIsNamedWithWhatIsWrong) {
    testsupport::TempBundle bundle;
    bundle.write("colors.json", "{\n  \"ash\": \"#2D3142\",\n  \"silver\": \"#F2F4");
    EXPECT_DEATH(ColorAsset("silver").color(),
                 "Unable to load color asset named silver\\. .*/colors\\.json is truncated at line 3");
    // The JSON is now whole, so the fault lies only in the value given to "silver".
    bundle.write("colors.json", R"({"ash": "#2D3142", "silver": "#F2F4F"})");
    EXPECT_DEATH(
        ColorAsset("silver").color(),
        "Unable to load color asset named silver\\. .*/colors\\.json gives \"silver\" the value \"#F2F4F\", "
        "which is not a colour");
    // A well-formed file lacking the key names the file and the key.
    EXPECT_DEATH(ColorAsset("stone").color(),
                 "Unable to load color asset named stone\\. .*/colors\\.json has no colour named \"stone\"");
}

TEST_F(ResourceFailureDeathTest, MissingFileNamesItWithoutAFullStop) {
    testsupport::TempBundle bundle;
    // A name with an extension is shown joined by a dot, and a name with std::nullopt as its
    // extension is shown bare; the pattern puts the newline right after the name, so no full stop
    // can come between them.
    EXPECT_DEATH(File({"click", "m4a", "", "audio/x-m4a"}).url(),
                 "Could not locate file named click\\.m4a\n");
    EXPECT_DEATH(File({"README", std::nullopt, "", "text/plain"}).url(),
                 "Could not locate file named README\n");
}

TEST_F(ResourceFailureDeathTest, FaceThatCannotBeMadeNamesFaceAndFamily) {
    testsupport::TempBundle bundle;
    // For the test's scope the font system is swapped for one whose three callables return an
    // empty list, std::nullopt and false.
    foundation::ScopedReplacement system(
        FontStyle::FontSystem::slot(),
        FontStyle::FontSystem{[](std::string_view) { return std::vector<std::string>{}; },
                              [](std::string_view, double) { return std::nullopt; },
                              [](const std::filesystem::path&) { return false; }});
    const FontStyle style{"Nope-Bold", "Nope", "Nope-Bold.otf"};
    // With no file written, the message says the file is not in the bundle; once a non-font file
    // is written, it gives the full path instead.
    EXPECT_DEATH(
        style.font(12),
        "Unable to initialize font 'Nope-Bold' \\(Nope\\): its file Nope-Bold\\.otf is not in the bundle");
    bundle.write("Nope-Bold.otf", "<html>Not found</html>");
    EXPECT_DEATH(style.font(12),
                 "Unable to initialize font 'Nope-Bold' \\(Nope\\): .*/Nope-Bold\\.otf is not a font file");
}

}  // namespace
}  // namespace vistrel
