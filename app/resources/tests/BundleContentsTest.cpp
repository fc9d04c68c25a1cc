// Reads every resource the application names, from the bundle the build put together, so a
// missing or misnamed resource fails here and not in front of a user.
#include <gtest/gtest.h>
#include <pango/pangocairo.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "foundation/Bundle.h"
#include "foundation/ImageList.h"
#include "foundation/Locale.h"
#include "foundation/ScopedReplacement.h"
#include "resources/AppFont.h"
#include "resources/Asset.h"
#include "resources/Files.h"
#include "resources/FontStyle.h"
#include "resources/ImageAsset.h"
#include "resources/LocalizedStrings.h"
#include "resources/VisionTestImages.h"
#include "ui/geometry/Color.h"
#include "ui/hosts/Screen.h"

namespace vistrel {
namespace {

class BundleContentsTest : public ::testing::Test {
protected:
    // Every test here runs with en-US as the preferred language, so the English texts and the
    // Inter faces are expected.
    foundation::ScopedReplacement<std::optional<std::vector<std::string>>> languages_{
        foundation::Locale::preferredLanguagesSlot(), std::vector<std::string>{"en-US"}};
};

TEST_F(BundleContentsTest, EveryColourHasItsValue) {
    // Each constant is paired with the value the bundled colour file must give it.
    const std::pair<ColorAsset&, std::uint32_t> colors[] = {
        {Asset::ash(), 0x2D3142},    {Asset::citrus(), 0xF2A900}, {Asset::grass(), 0x27AE60},
        {Asset::silver(), 0xF2F4F7}, {Asset::sky(), 0x2F80ED},    {Asset::stone(), 0xA0A7B4},
        {Asset::tomato(), 0xEB5757}, {Asset::violet(), 0x7B61FF},
    };
    // The asset's name is printed on failure to tell which colour differs.
    for (const auto& [asset, rgb] : colors) EXPECT_EQ(asset.color(), ui::Color::hex(rgb)) << asset.name();
}

TEST_F(BundleContentsTest, AshKeepsLetterContrastOnWhite) {
    // The acuity letters are drawn in ash on white: its contrast must stay close to black's.
    auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    const ui::Color ash = Asset::ash().color();
    // Relative luminance of ash. Its channels 45, 49 and 66 of 255 become about 0.026, 0.031 and
    // 0.054 in linear light, and the weights give about 0.031.
    const double y = 0.2126 * linear(ash.r) + 0.7152 * linear(ash.g) + 0.0722 * linear(ash.b);
    // Contrast against white, whose luminance is 1, is (1 + 0.05) / (y + 0.05). That comes to
    // about 12.9 for ash against 21 for black, so the bound of 12 leaves a small margin.
    EXPECT_GT(1.05 / (y + 0.05), 12.0);
}

std::vector<foundation::ImageListEntry> listedImages() {
    // The list of pictures in the bundle's resource folder, read with foundation's image-list
    // reader.
    std::ifstream in(foundation::Bundle::main().resourcePath() / "images.list");
    return foundation::readImageList(in);
}

// Each picture comes in the copy drawn for the screen's scale, at the same size in points: a
// desktop screen at one pixel per point holds a ninth of the pixels a phone's needs.
TEST_F(BundleContentsTest, EveryListedPictureLoadsAtItsSizeAndRenderingForTheScreensScale) {
    const auto images = listedImages();
    // 67 pictures are expected, so a change to the list must change this count too.
    ASSERT_EQ(images.size(), 67u);
    for (double scale : {1.0, 2.0, 3.0}) {
        // Each pass puts in a 390 by 844 point screen at that scale, so image() must pick the copy
        // drawn for it.
        foundation::ScopedReplacement screen(ui::Screen::slot(),
                                             std::make_shared<ui::Screen>(ui::Size{390, 844}, scale, 300));
        for (const auto& listed : images) {
            const ui::Image image = ImageAsset{listed.name}.image();
            // Width and height are in points, so they must match the list at every scale, within
            // half a point.
            EXPECT_NEAR(image.size().width, listed.width, 0.5) << listed.name << " at " << scale;
            EXPECT_NEAR(image.size().height, listed.height, 0.5) << listed.name << " at " << scale;
            EXPECT_EQ(image.scale(), scale) << listed.name;
            // The template flag must follow the list's marking for each picture.
            EXPECT_EQ(image.isTemplate(), listed.isTemplate) << listed.name;
        }
    }
}

TEST_F(BundleContentsTest, EveryImageConstantLoads) {
    const ImageAsset* constants[] = {
        &Asset::closeIcon(),      &Asset::earFilledIcon(), &Asset::earIcon(),     &Asset::eyeClosedIcon(),
        &Asset::eyeFilledIcon(),  &Asset::eyeOpenedIcon(), &Asset::profileIcon(), &Asset::redHeart3d(),
        &Asset::astigmatismBad(), &Asset::compareKnot(),   &Asset::amslerGrid(),  &Asset::eyeAstigmatism(),
        &Asset::eyeChart(),       &Asset::eyeContrast(),   &Asset::eyeRainbow(),  &Asset::ishihara1(),
        &Asset::ishihara13(),     &Asset::ishihara2(),     &Asset::ishihara25(),  &Asset::ishihara3(),
        &Asset::ishihara31(),     &Asset::ishihara32(),    &Asset::ishihara4(),   &Asset::ishihara46(),
        &Asset::ishihara5(),      &Asset::ishihara58(),    &Asset::ishihara6(),   &Asset::ishihara63(),
        &Asset::ishihara7(),      &Asset::ishihara74(),    &Asset::ishihara8(),   &Asset::ishihara9(),
        &Asset::ishihara92(),     &Asset::ishiharaA(),     &Asset::ishiharaE(),   &Asset::ishiharaF(),
        &Asset::ishiharaK(),      &Asset::ishiharaM(),     &Asset::ishiharaN(),   &Asset::ishiharaP(),
        &Asset::ishiharaR(),      &Asset::ishiharaT(),
    };
    // Each constant must find its picture. The name is printed for any one that does not.
    for (const ImageAsset* asset : constants) EXPECT_FALSE(asset->image().isNull()) << asset->name;
    // Names keep the underscores and hyphens of the files, not the spelling of the constants.
    EXPECT_EQ(Asset::ishihara46().name, "ishihara_46");
    EXPECT_EQ(Asset::ishiharaT().name, "ishihara_T");
    EXPECT_EQ(Asset::redHeart3d().name, "red-heart-3d");
}

TEST_F(BundleContentsTest, EveryTestHasItsPictures) {
    // For each test: the artwork, the normal picture and the bad picture, in that order. Three
    // tests share vision-nature-normal.
    const std::map<VisionTest, std::array<const char*, 3>> expected = {
        {VisionTest::colorBlindness, {"eye-rainbow", "colorblind-normal", "colorblind-protanopia"}},
        {VisionTest::visualAcuity, {"eye-chart", "visual-acuity-normal", "visual-acuity-bad"}},
        {VisionTest::contrastVision, {"eye-contrast", "vision-nature-normal", "contrast-vision-bad"}},
        {VisionTest::visualField, {"eye-visual-field", "vision-nature-normal", "visual-field-bad"}},
        {VisionTest::astigmatism, {"eye-astigmatism", "vision-nature-normal", "astigmatism-bad"}},
    };
    for (const auto& [test, names] : expected) {
        EXPECT_EQ(artworkAsset(test).name, names[0]);
        EXPECT_EQ(normalImageAsset(test).name, names[1]);
        EXPECT_EQ(badImageAsset(test).name, names[2]);
        // Both the names and the pictures loaded from them are checked.
        EXPECT_FALSE(artwork(test).isNull());
        EXPECT_FALSE(normalImage(test).isNull());
        EXPECT_FALSE(badImage(test).isNull());
    }
}

TEST_F(BundleContentsTest, EverySoundFileExists) {
    for (const File* file : {&Files::click(), &Files::whipWhooshHigh(), &Files::whipWhooshLow()}) {
        const auto path = file->url();
        // url() must lead to an actual file, not only build a path.
        EXPECT_TRUE(std::filesystem::is_regular_file(path)) << path;
        EXPECT_EQ(path.filename(), file->name + ".m4a");
        EXPECT_EQ(file->mimeType, "audio/x-m4a");
        // Over 500 bytes, so an empty or near-empty file fails.
        EXPECT_GT(std::filesystem::file_size(path), 500u);
    }
}

TEST_F(BundleContentsTest, EveryFaceLoadsUnderItsOwnName) {
    for (const FontStyle* style : {&FontStyle::thin(), &FontStyle::light(), &FontStyle::regular(),
                                   &FontStyle::medium(), &FontStyle::bold(), &FontStyle::black()}) {
        EXPECT_EQ(style->family, "Inter");
        // Each face's file is named after the face, with .otf added.
        EXPECT_EQ(style->path, style->name + ".otf");
        EXPECT_TRUE(
            std::filesystem::is_regular_file(foundation::Bundle::main().resourcePath() / style->path));
        const ui::Font font = style->font(17);
        // The loaded font must report the face's own name and the size asked for.
        EXPECT_EQ(font.name(), style->name);
        EXPECT_EQ(font.size(), 17);
    }
    // The font licence must be in the bundle beside the faces.
    EXPECT_TRUE(
        std::filesystem::is_regular_file(foundation::Bundle::main().resourcePath() / "Inter-LICENSE.txt"));
}

TEST_F(BundleContentsTest, AppFontPicksTheFaceOfEachWeight) {
    const std::pair<ui::FontWeight, const char*> weights[] = {
        {ui::FontWeight::thin, "Inter-Thin"},       {ui::FontWeight::light, "Inter-Light"},
        {ui::FontWeight::regular, "Inter-Regular"}, {ui::FontWeight::medium, "Inter-Medium"},
        {ui::FontWeight::bold, "Inter-Bold"},       {ui::FontWeight::black, "Inter-Black"},
    };
    // With en-US preferred, each of the six weights that has a face maps to that face.
    for (const auto& [weight, name] : weights) EXPECT_EQ(appFont(24, weight).name(), name);
}

TEST_F(BundleContentsTest, EveryStringHasItsText) {
    // Each string constant is paired with its exact English text.
    const std::pair<const std::string&, const char*> texts[] = {
        {LocalizedStrings::cancel(), "Cancel"},
        {LocalizedStrings::done(), "Done"},
        {LocalizedStrings::instagram(), "Instagram"},
        {LocalizedStrings::next(), "Next"},
        {LocalizedStrings::no(), "No"},
        {LocalizedStrings::ok(), "OK"},
        {LocalizedStrings::settings(), "Settings"},
        {LocalizedStrings::share(), "Share the App"},
        {LocalizedStrings::vibration(), "Vibration"},
        {LocalizedStrings::yes(), "Yes"},
        {LocalizedStrings::areYouSure(), "Are you sure?"},
        {LocalizedStrings::privacyPolicy(), "Privacy Policy"},
        {LocalizedStrings::rateApp(), "Rate the App"},
        {LocalizedStrings::termsOfUse(), "Terms of Use"},
    };
    for (const auto& [text, expected] : texts) EXPECT_EQ(text, expected);
    // The two long texts are only searched for a key phrase, so the rest of their wording may
    // change without failing the test.
    EXPECT_NE(LocalizedStrings::testDisclaimer().find("diagnosis"), std::string::npos);
    EXPECT_NE(LocalizedStrings::testFurtherConsultation().find("eye-care professional"), std::string::npos);
}

// The result screen gives the disclaimer 4 lines at 15 points bold, 80 points less than a
// 390-point screen wide and 80 points high; the text must fit without being cut.
TEST_F(BundleContentsTest, DisclaimerFitsFourLinesOnTheResultScreen) {
    const ui::Font font = appFont(15, ui::FontWeight::bold);
    // A font map of its own, at 72 dpi so a point is a unit, released at the end.
    PangoFontMap* fontMap = pango_cairo_font_map_new();
    pango_cairo_font_map_set_resolution(PANGO_CAIRO_FONT_MAP(fontMap), 72);
    PangoContext* context = pango_font_map_create_context(fontMap);
    PangoLayout* layout = pango_layout_new(context);
    pango_layout_set_font_description(layout, font.pangoDescription());
    // Pango widths are in its own units, so the 310-point width is multiplied by PANGO_SCALE.
    pango_layout_set_width(layout, static_cast<int>((390 - 80) * PANGO_SCALE));
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD);
    pango_layout_set_text(layout, LocalizedStrings::testDisclaimer().c_str(), -1);
    int width = 0, height = 0;
    // Height comes back in Pango units and is divided by PANGO_SCALE into points below.
    pango_layout_get_size(layout, &width, &height);
    EXPECT_LE(pango_layout_get_line_count(layout), 4);
    EXPECT_LE(height / PANGO_SCALE, 80);
    // Released in the reverse order of creation: layout, then context, then font map.
    g_object_unref(layout);
    g_object_unref(context);
    g_object_unref(fontMap);
}

}  // namespace
}  // namespace vistrel
