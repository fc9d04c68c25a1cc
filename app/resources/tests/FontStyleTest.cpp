/*
 * Tests that a FontStyle registers its bundle file with the font system only on the first use of a
 * face. It does so only when the system does not list that face yet. The fixture uses a fake font
 * system whose registration adds the file's stem to the listed faces, so a later lookup finds the
 * face. The last test checks the names, family and file paths of the six Inter faces.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "TempBundle.h"
#include "foundation/ScopedReplacement.h"
#include "resources/FontStyle.h"

namespace vistrel {
namespace {

// A font system that lists a face only once its file was registered.
class FontStyleTest : public ::testing::Test {
protected:
    std::vector<std::string> listed_;
    std::vector<std::filesystem::path> registered_;

private:
    foundation::ScopedReplacement<std::optional<FontStyle::FontSystem>> system_{
        FontStyle::FontSystem::slot(),
        FontStyle::FontSystem{[this](std::string_view) { return listed_; },
                              [this](std::string_view name, double size) -> std::optional<ui::Font> {
                                  // A face gives a font only once it is listed, so font() succeeds
                                  // only after registration or a preset listing.
                                  if (std::find(listed_.begin(), listed_.end(), name) == listed_.end())
                                      return std::nullopt;
                                  return ui::Font::system(size);
                              },
                              [this](const std::filesystem::path& file) {
                                  registered_.push_back(file);
                                  // Registering lists the face under the file name without its
                                  // extension, so Inter-Bold.otf lists Inter-Bold.
                                  listed_.push_back(file.stem().string());
                                  // The fake registration always reports success.
                                  return true;
                              }}};
};

TEST_F(FontStyleTest, FirstUseRegistersTheBundleFileAndLaterUsesDoNot) {
    testsupport::TempBundle bundle;
    bundle.write("Inter-Bold.otf", "face");
    const FontStyle& bold = FontStyle::bold();
    EXPECT_EQ(bold.font(12).size(), 12);
    ASSERT_EQ(registered_.size(), 1u);
    EXPECT_EQ(registered_[0], bundle.path() / "Inter-Bold.otf");
    bold.font(20);
    // The second font() finds the face already listed and registers nothing more.
    EXPECT_EQ(registered_.size(), 1u);
}

TEST_F(FontStyleTest, AFaceTheFamilyListsAlreadyIsNotRegistered) {
    testsupport::TempBundle bundle;
    bundle.write("Inter-Thin.otf", "face");
    listed_ = {"Inter-Thin"};
    FontStyle::thin().font(12);
    // The face was listed beforehand, so the bundle file is never registered.
    EXPECT_TRUE(registered_.empty());
}

TEST_F(FontStyleTest, RegisteringAFaceMissingFromTheBundleDoesNothing) {
    testsupport::TempBundle bundle;
    // The bundle holds no Inter-Light file, so nothing is registered.
    FontStyle::light().registerFont();
    EXPECT_TRUE(registered_.empty());
}

TEST(FontStyleFacesTest, NameTheInterFacesTruthfully) {
    const std::pair<const FontStyle&, const char*> faces[] = {
        {FontStyle::thin(), "Thin"},     {FontStyle::light(), "Light"}, {FontStyle::regular(), "Regular"},
        {FontStyle::medium(), "Medium"}, {FontStyle::bold(), "Bold"},   {FontStyle::black(), "Black"},
    };
    for (const auto& [style, weight] : faces) {
        EXPECT_EQ(style.name, std::string("Inter-") + weight);
        EXPECT_EQ(style.family, "Inter");
        EXPECT_EQ(style.path, std::string("Inter-") + weight + ".otf");
    }
    // Each face is one shared object, not a new one per call.
    EXPECT_EQ(&FontStyle::bold(), &FontStyle::bold());
}

}  // namespace
}  // namespace vistrel
