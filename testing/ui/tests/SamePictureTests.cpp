/*
 * Tests of the reference check, run in a temporary folder. Each ReferenceCheckTest writes a plain
 * cairo drawing as its reference and then checks variants of it. They look at the verdict, at the
 * parts the report names, and at which of the new picture, the diff and the reference exist
 * afterwards. A last test checks that referencePath finds the snapshots tree whatever the working
 * directory is.
 */
#include <gtest/gtest.h>

#include <cairo.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "testsupport/SamePicture.h"
#include "testsupport/SnapshotPath.h"
#include "testsupport/TemporaryFolder.h"
#include "ui/drawing/Image.h"

namespace testsupport {
namespace {

// A white 200 x 100 picture with one grey bar, the stand-in for a screen element, and a few
// pixels that a test may nudge.
struct Drawing {
    int barX = 50;
    double barGrey = 0.2;
    // A shift of 12 levels is beyond the default channel tolerance of 8.
    int barShift[3] = {0, 0, 0};  // levels added to the bar's red, green and blue
    bool bar = true;
    int width = 200;
    // Pixels of the white field set to another grey: {count, level of 255}.
    int nudged = 0;
    int nudgeLevel = 255;
};

ui::Image draw(const Drawing& d) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, d.width, 100);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    // barGrey 0.2 is level 51 of 255 in each channel.
    if (d.bar) {
        cairo_set_source_rgb(cr, d.barGrey + d.barShift[0] / 255.0, d.barGrey + d.barShift[1] / 255.0,
                             d.barGrey + d.barShift[2] / 255.0);
        // At barX 50 the bar covers x 50 to 89 and y 30 to 49.
        cairo_rectangle(cr, d.barX, 30, 40, 20);
        cairo_fill(cr);
    }
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    auto* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int i = 0; i < d.nudged; ++i) {
        // Nudged pixels fill rows from y 80, 100 pixels to a row and starting at x 0. For example,
        // 300 pixels cover rows 80 to 82, clear of the bar.
        auto* pixel = reinterpret_cast<std::uint32_t*>(data + (80 + i / 100) * stride) + i % 100;
        const auto level = std::uint32_t(d.nudgeLevel);
        *pixel = 0xFF000000u | (level << 16) | (level << 8) | level;
    }
    cairo_surface_mark_dirty(surface);
    // Scale 1, so device pixels equal points.
    auto image = ui::Image::fromSurface(surface, 1);
    cairo_surface_destroy(surface);
    return image;
}

std::string bytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class ReferenceCheckTest : public ::testing::Test {
protected:
    // The default drawing is written as the reference in the constructor, so every test starts
    // from it.
    ReferenceCheckTest() {
        std::filesystem::create_directories(files.reference.parent_path());
        EXPECT_TRUE(draw({}).writePng(files.reference));
    }

    ReferenceCheck check(const ui::Image& picture, bool updating = false) {
        return checkAgainstReference(picture, "group/screen", files, updating);
    }

    TemporaryFolder folder;
    // The reference and the build outputs live in separate subfolders, so removing the references
    // leaves the new picture and the diff where they are.
    ReferenceFiles files{folder / "references/group/screen.png", folder / "build/screen.png",
                         folder / "build/screen.diff.png"};
};

struct Case {
    const char* what;
    Drawing drawing;
    bool matches;
};

TEST_F(ReferenceCheckTest, NoiseWithinTheToleranceMatchesAndAMovedRecolouredOrMissingElementDoesNot) {
    const PictureTolerance tolerance;
    // With a tolerance of 8, faint is 247, exactly at the tolerance from white, and beyond is 246,
    // one level past it.
    const int faint = 255 - tolerance.channel, beyond = 255 - tolerance.channel - 1;
    const int allowed = int(tolerance.pixels);
    const std::vector<Case> cases{
        {"the same picture", {}, true},
        {"many pixels off by the tolerance", {.nudged = 300, .nudgeLevel = faint}, true},
        {"as many pixels beyond it as allowed", {.nudged = allowed, .nudgeLevel = beyond}, true},
        {"one pixel more beyond it", {.nudged = allowed + 1, .nudgeLevel = beyond}, false},
        {"the bar moved by one pixel", {.barX = 51}, false},
        {"the bar a few levels redder", {.barShift = {12, 0, 0}}, false},
        {"the bar a few levels greener", {.barShift = {0, 12, 0}}, false},
        {"the bar a few levels bluer", {.barShift = {0, 0, 12}}, false},
        {"the bar missing", {.bar = false}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto result = check(draw(c.drawing));
        EXPECT_EQ(result.matches, c.matches) << result.report;
        // The diff's presence must follow the verdict: a failure leaves a diff and a match takes
        // it away.
        EXPECT_EQ(std::filesystem::exists(files.diff), !c.matches) << "a diff exactly when they differ";
    }
}

TEST_F(ReferenceCheckTest, AFailureWritesTheNewPictureAndADiffAndNamesTheScreenAndBoth) {
    // A shift of 3 moves the bar from x 50-89 to x 53-92. Only x 50-52 and 90-92 differ, so the
    // box the report names spans x 50-92.
    const auto moved = draw({.barX = 53});
    const auto result = check(moved);
    ASSERT_FALSE(result.matches);
    for (const auto& part :
         {std::string("group/screen"), files.reference.string(), files.picture.string(), files.diff.string(),
          std::string("between x 50-92 and y 30-49"), std::string("scripts/update-snapshots")})
        EXPECT_NE(result.report.find(part), std::string::npos) << part << " in:\n" << result.report;

    EXPECT_TRUE(samePicture(ui::Image::load(files.picture), moved));
    const auto diff = ui::Image::load(files.diff);
    ASSERT_TRUE(diff);
    EXPECT_EQ(diff.pixel(51, 40), ui::Color::hex(0xFF0000)) << "uncovered by the move";
    EXPECT_EQ(diff.pixel(91, 40), ui::Color::hex(0xFF0000)) << "newly covered";
    // x 70 lies under the bar in both pictures, so it is faded grey. Level 51 fades to 204, about
    // 0.8.
    EXPECT_EQ(diff.pixel(70, 40).r, diff.pixel(70, 40).b) << "covered before and after: faded grey";
    EXPECT_GT(diff.pixel(70, 40).r, 0.7);
    // White pixels stay white after fading, since 255 - 0/4 is 255.
    EXPECT_EQ(diff.pixel(10, 10), ui::Color::white());

    // The matching check runs after the failure, so it must remove the diff that the failure left.
    EXPECT_TRUE(check(draw({})).matches);
    EXPECT_FALSE(std::filesystem::exists(files.diff)) << "a match takes away the diff of an earlier failure";
}

TEST_F(ReferenceCheckTest, AMissingOrUnreadableReferenceFailsAndIsNotWritten) {
    std::filesystem::remove(files.reference);
    auto result = check(draw({}));
    EXPECT_FALSE(result.matches);
    EXPECT_NE(result.report.find("has no reference"), std::string::npos) << result.report;
    EXPECT_FALSE(std::filesystem::exists(files.reference));
    EXPECT_TRUE(std::filesystem::exists(files.picture)) << "the new picture, to look at before adding it";

    // A text file counts as a regular file but cannot be loaded as a picture, which gives the
    // unreadable case.
    std::ofstream(files.reference) << "not a picture";
    result = check(draw({}));
    EXPECT_FALSE(result.matches);
    EXPECT_NE(result.report.find("cannot be read"), std::string::npos) << result.report;
    EXPECT_EQ(bytes(files.reference), "not a picture");
}

TEST_F(ReferenceCheckTest, ADifferentSizeFailsNamingBothSizes) {
    const auto result = check(draw({.width = 201}));
    EXPECT_FALSE(result.matches);
    EXPECT_NE(result.report.find("201x100 pixels, its reference 200x100"), std::string::npos)
        << result.report;
}

TEST_F(ReferenceCheckTest, UpdatingRewritesAMissingOrDifferentReferenceAndLeavesAMatchingOneAlone) {
    const auto before = bytes(files.reference);
    // Ten pixels at exactly the tolerance still match, so updating must leave the reference's
    // bytes as they were.
    auto result = check(draw({.nudged = 10, .nudgeLevel = 255 - PictureTolerance{}.channel}), true);
    EXPECT_TRUE(result.matches) << result.report;
    EXPECT_EQ(bytes(files.reference), before) << "within the tolerance the reference stays";

    const auto moved = draw({.barX = 60});
    result = check(moved, true);
    EXPECT_TRUE(result.matches) << result.report;
    EXPECT_NE(result.report.find("rewrote " + files.reference.string()), std::string::npos) << result.report;
    EXPECT_TRUE(samePicture(ui::Image::load(files.reference), moved));
    EXPECT_FALSE(std::filesystem::exists(files.diff));

    // With the whole references folder gone, updating must create the folder again before it
    // writes.
    std::filesystem::remove_all(folder / "references");
    result = check(moved, true);
    EXPECT_TRUE(result.matches) << result.report;
    EXPECT_TRUE(samePicture(ui::Image::load(files.reference), moved)) << "written, with its folder";
}

TEST(ReferencePath, TheReferencesAreFoundInTheSourceTreeWhereverTheTestRuns) {
    TemporaryFolder elsewhere;
    const auto here = std::filesystem::current_path();
    // The working directory is moved away and restored straight after, so that only referencePath
    // runs from elsewhere.
    std::filesystem::current_path(elsewhere.path());
    const auto path = referencePath("ui", "demo-phone");
    std::filesystem::current_path(here);
    EXPECT_TRUE(path.is_absolute()) << path;
    EXPECT_TRUE(std::filesystem::is_regular_file(path)) << path;
    EXPECT_EQ(path.parent_path().parent_path().filename(), "snapshots");
}

}  // namespace
}  // namespace testsupport
