// A missing resource stops the program with a message that names it.
#include <gtest/gtest.h>

#include "TempBundle.h"
#include "foundation/ScopedReplacement.h"
#include "resources/ColorAsset.h"
#include "resources/File.h"
#include "resources/FontStyle.h"
#include "resources/ImageAsset.h"

namespace vistrel {
namespace {

using ResourceFailureDeathTest = ::testing::Test;

TEST_F(ResourceFailureDeathTest, MissingColourNamesTheColour) {
    testsupport::TempBundle bundle;
    bundle.write("colors.json", R"({"ash": "#2D3142"})");
    EXPECT_DEATH(ColorAsset("no-such-colour").color(), "Unable to load color asset named no-such-colour\\.");
}

TEST_F(ResourceFailureDeathTest, MissingImageNamesTheImageExactlyAsAsked) {
    testsupport::TempBundle bundle;
    EXPECT_DEATH(ImageAsset{"Close-Icon"}.image(), "Unable to load image asset named Close-Icon\\.");
}

TEST_F(ResourceFailureDeathTest, ListedImageWithoutItsFileIsMissing) {
    testsupport::TempBundle bundle;
    bundle.write("images.list", "ghost 10 10 original\n");
    EXPECT_DEATH(ImageAsset{"ghost"}.image(), "Unable to load image asset named ghost\\.");
}

TEST_F(ResourceFailureDeathTest, MissingFileNamesItWithoutAFullStop) {
    testsupport::TempBundle bundle;
    EXPECT_DEATH(File({"click", "m4a", "", "audio/x-m4a"}).url(),
                 "Could not locate file named click\\.m4a\n");
    EXPECT_DEATH(File({"README", std::nullopt, "", "text/plain"}).url(),
                 "Could not locate file named README\n");
}

TEST_F(ResourceFailureDeathTest, FaceThatCannotBeMadeNamesFaceAndFamily) {
    testsupport::TempBundle bundle;
    foundation::ScopedReplacement system(
        FontStyle::FontSystem::slot(),
        FontStyle::FontSystem{[](std::string_view) { return std::vector<std::string>{}; },
                              [](std::string_view, double) { return std::nullopt; },
                              [](const std::filesystem::path&) { return false; }});
    const FontStyle style{"Nope-Bold", "Nope", "Nope-Bold.otf"};
    EXPECT_DEATH(style.font(12), "Unable to initialize font 'Nope-Bold' \\(Nope\\)");
}

}  // namespace
}  // namespace vistrel
