#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "resources/ImageAsset.h"
#include "resources/VisionTestImages.h"
#include "scenes/vision/test/screens/ColorBlindnessTestViewController.h"
#include "scenes/vision/test/screens/ContrastVisionTestViewController.h"
#include "scenes/vision/test/screens/VisionTestQuestionsViewController.h"
#include "scenes/vision/test/screens/VisualAcuityTestViewController.h"
#include "testsupport/GeometryPrinting.h"
#include "support/SamePicture.h"
#include "vision/VisionSceneFixture.h"

namespace vistrel {
namespace {

using testing::samePicture;
using testing::windowFrame;

class VisionSceneTest : public testing::VisionSceneFixture {
protected:
    void snapshot(const std::string& name) {
        host.render();
        EXPECT_TRUE(host.saveSnapshot(testing::snapshotPath(name)));
    }
    // The tests whose cards carry the check mark.
    std::set<VisionTest> marked() const {
        std::set<VisionTest> out;
        for (VisionTest test : allVisionTests())
            if (auto cell = card(test); cell && cell->accessoryView()->image()) out.insert(test);
        return out;
    }
};

TEST_F(VisionSceneTest, TheGridShowsFiveCardsTwoARowInTheOrderOfTheTests) {
    showGrid();
    auto titleFrame = windowFrame(*list().titleLabel());
    EXPECT_EQ(list().titleLabel()->text(), "Vision Tests");
    EXPECT_DOUBLE_EQ(titleFrame.y(), 47);
    EXPECT_DOUBLE_EQ(titleFrame.height(), 60);
    EXPECT_DOUBLE_EQ(titleFrame.midX(), 195);

    // 390 wide less the insets of 25 and the spacing of 20: two cards of 160, each 200 high.
    const std::vector<ui::Point> origins{{25, 132}, {205, 132}, {25, 352}, {205, 352}, {25, 572}};
    for (std::size_t i = 0; i < allVisionTests().size(); ++i) {
        VisionTest test = allVisionTests()[i];
        SCOPED_TRACE(std::string(rawValue(test)));
        auto cell = card(test);
        ASSERT_TRUE(cell);
        auto frame = windowFrame(*cell);
        EXPECT_EQ(frame, (ui::Rect{origins[i], {160, 200}}));
        EXPECT_DOUBLE_EQ(frame.height(), frame.width() * 1.25);
        EXPECT_EQ(cell->titleLabel()->text(), title(test));
        EXPECT_TRUE(samePicture(cell->artworkView()->image(), artwork(test)));
        EXPECT_EQ(cell->startColor(), Asset::grass().color()) << "every Start button is grass";
        EXPECT_EQ(cell->startButton()->title(ui::ControlState::normal), "Start");
        EXPECT_FALSE(cell->accessoryView()->image()) << "nothing finished yet";

        // The card: white, rounded, the faint shadow; its parts where they belong.
        const auto& content = *cell->contentView();
        EXPECT_EQ(content.backgroundColor(), ui::Color::white());
        EXPECT_DOUBLE_EQ(content.layer().cornerRadius(), 20);
        EXPECT_EQ(content.layer().shadowColor(), ui::Color::black().withAlpha(0.025));
        EXPECT_DOUBLE_EQ(content.layer().shadowRadius(), 10);
        EXPECT_EQ(content.layer().shadowOffset(), (ui::Size{0, 5}));
        EXPECT_EQ(windowFrame(*cell->titleLabel()), (ui::Rect{frame.x() + 32, frame.y() + 10, 96, 40}));
        EXPECT_EQ(windowFrame(*cell->startButton()), (ui::Rect{frame.x() + 40, frame.y() + 150, 80, 30}));
        EXPECT_EQ(windowFrame(*cell->artworkView()), (ui::Rect{frame.x() + 10, frame.y() + 58, 140, 84}));
    }
    snapshot("vision-grid");
}

TEST_F(VisionSceneTest, AFinishedSetStoredBeforeTheGridIsBuiltShowsItsMarksOnFirstDisplay) {
    world.settings->finishedTests = {VisionTest::visualAcuity, VisionTest::astigmatism};
    showGrid();
    EXPECT_EQ(marked(), (std::set<VisionTest>{VisionTest::visualAcuity, VisionTest::astigmatism}));
    auto cell = card(VisionTest::astigmatism);
    ASSERT_TRUE(cell);
    EXPECT_TRUE(samePicture(cell->accessoryView()->image(), ImageAsset{"success-check-icon"}.image()));
    auto frame = windowFrame(*cell);
    EXPECT_EQ(windowFrame(*cell->accessoryView()), (ui::Rect{frame.maxX() - 34, frame.y() + 10, 24, 24}))
        << "the mark in the top right corner, at its own size";
    snapshot("vision-grid-marks");
}

}  // namespace
}  // namespace vistrel
