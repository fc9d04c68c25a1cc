/*
 * Checks the layout calculators against hand-worked sizes. Aspected sizes come from area, spacing,
 * ratio, column count and caption room; the empty and undersized areas give zero. A column count
 * below one is reported through the assertion handler and then treated as one. Static calculators
 * fill absent dimensions from the area. The type description must build the matching calculator
 * and still pass through the column check.
 */
#include <gtest/gtest.h>

#include <vector>

#include "foundation/ScopedReplacement.h"
#include "fundrel/Assertions.h"
#include "support/CollectionLayoutCalculatorType.h"
#include "support/RatioCollectionLayoutCalculator.h"
#include "support/StaticCollectionLayoutCalculator.h"

namespace vistrel {
namespace {

// While alive, it installs an assertion handler that only records each failure. This lets a bad
// column count be observed and the calculator still be used afterwards.
class AssertionRecorder {
public:
    std::vector<fundrel::AssertionFailure> failures;

private:
    foundation::ScopedReplacement<fundrel::AssertionHandler> handler_{
        fundrel::assertionHandlerSlot(),
        [this](const fundrel::AssertionFailure& failure) { failures.push_back(failure); }};
};

// Width and height are the workspace size; spacing is the minimum interitem spacing.
FlowLayoutMetrics vertical(double width, double height, double spacing) {
    return {ScrollDirection::vertical, spacing, {width, height}};
}
FlowLayoutMetrics horizontal(double width, double height, double spacing) {
    return {ScrollDirection::horizontal, spacing, {width, height}};
}

struct AspectedCase {
    const char* name;
    double ratio;
    int columns;
    double additional;
    FlowLayoutMetrics layout;
    LayoutSize expected;
};

TEST(AspectedCollectionLayoutCalculator, ItemSizesFollowTheAreaSpacingAndRatio) {
    // A worked case: 350 wide, spacing 10 and two columns leave 340, so 170 each and a height of
    // 170 / 0.8 = 212.5, or 236.5 with 24 of caption room. Horizontally, the 350 height gives 170
    // per row and a width of 170 * 0.8 = 136.
    const std::vector<AspectedCase> cases{
        {"two cards in a 320 wide list", 0.8, 2, 0, vertical(320, 600, 20), {150, 187.5}},
        {"two cards in a 350 wide list", 0.8, 2, 0, vertical(350, 600, 10), {170, 212.5}},
        {"horizontal scrolling uses the height", 0.8, 2, 0, horizontal(900, 350, 10), {136, 170}},
        {"caption room is added along the scrolling", 0.8, 2, 24, vertical(350, 600, 10), {170, 236.5}},
        {"caption room horizontally", 0.8, 2, 24, horizontal(900, 350, 10), {160, 170}},
        {"one column ignores the spacing", 2.0, 1, 0, vertical(300, 100, 50), {300, 150}},
        {"three columns", 1.0, 3, 0, vertical(320, 100, 10), {100, 100}},
        {"area narrower than the spacing", 0.8, 2, 0, vertical(8, 600, 10), {0, 0}},
        {"area exactly the spacing", 0.8, 2, 0, vertical(10, 600, 10), {0, 0}},
        {"empty area", 0.8, 2, 0, vertical(0, 0, 0), {0, 0}},
    };
    for (const auto& c : cases) {
        AspectedCollectionLayoutCalculator calculator(c.ratio, c.columns, c.additional);
        LayoutSize size = calculator.itemSize(c.layout);
        EXPECT_DOUBLE_EQ(size.width, c.expected.width) << c.name;
        EXPECT_DOUBLE_EQ(size.height, c.expected.height) << c.name;
    }
}

TEST(AspectedCollectionLayoutCalculator, AnUnknownScrollDirectionGivesNoSize) {
    AspectedCollectionLayoutCalculator calculator(0.8, 2, 0);
    // With 7 cast to the enum, neither case matches. The available length stays 0, the one gap
    // takes it to -10, and the early return gives the empty size.
    FlowLayoutMetrics layout{static_cast<ScrollDirection>(7), 10, {350, 350}};
    EXPECT_EQ(calculator.itemSize(layout), (LayoutSize{0, 0}));
}

TEST(AspectedCollectionLayoutCalculator, FewerThanOneColumnIsReportedAndBecomesOne) {
    // Both zero and negative counts are tried. A fresh recorder on each pass keeps each failure
    // count to that one constructor.
    for (int columns : {0, -3}) {
        AssertionRecorder recorder;
        AspectedCollectionLayoutCalculator calculator(0.8, columns, 0);

        ASSERT_EQ(recorder.failures.size(), 1u) << columns;
        EXPECT_EQ(recorder.failures[0].message, "invalid columns number");
        EXPECT_EQ(recorder.failures[0].detail, "columns must be > 0");
        EXPECT_EQ(calculator.columns(), 1);
        // With one column there are no gaps, so the 320 width is the side and 320 / 0.8 gives the
        // 400 height.
        EXPECT_EQ(calculator.itemSize(vertical(320, 600, 20)), (LayoutSize{320, 400}));
    }
}

TEST(AspectedCollectionLayoutCalculator, ValidColumnsAreNotReported) {
    AssertionRecorder recorder;
    AspectedCollectionLayoutCalculator calculator(0.8, 1, 0);
    EXPECT_TRUE(recorder.failures.empty());
}

TEST(StaticCollectionLayoutCalculator, AbsentDimensionsTakeTheWholeArea) {
    auto area = vertical(320, 480, 10);
    EXPECT_EQ(StaticCollectionLayoutCalculator(100, std::nullopt).itemSize(area), (LayoutSize{100, 480}));
    EXPECT_EQ(StaticCollectionLayoutCalculator(std::nullopt, 44).itemSize(area), (LayoutSize{320, 44}));
    // Static sizes ignore direction and spacing, so even a spacing of 99 while scrolling
    // horizontally returns the whole area.
    EXPECT_EQ(StaticCollectionLayoutCalculator(std::nullopt, std::nullopt).itemSize(horizontal(320, 480, 99)),
              (LayoutSize{320, 480}));
    EXPECT_EQ(StaticCollectionLayoutCalculator(10, 20).itemSize(area), (LayoutSize{10, 20}));
}

TEST(CollectionLayoutCalculatorType, BuildsTheDescribedCalculator) {
    auto aspected = CollectionLayoutCalculatorType::aspected(0.8, 2, 0).calculator();
    EXPECT_EQ(aspected->itemSize(vertical(320, 600, 20)), (LayoutSize{150, 187.5}));
    // The factory must give the aspected type itself, not just a calculator whose numbers happen
    // to match.
    ASSERT_NE(dynamic_cast<const AspectedCollectionLayoutCalculator*>(aspected.get()), nullptr);

    auto fixed = CollectionLayoutCalculatorType::staticSize(100, std::nullopt).calculator();
    EXPECT_EQ(fixed->itemSize(vertical(320, 480, 0)), (LayoutSize{100, 480}));
}

TEST(CollectionLayoutCalculatorType, AspectedWithNoColumnsGoesThroughTheCheck) {
    AssertionRecorder recorder;
    // The 0 reaches the constructor unchanged, so this path gets the same report and the same
    // clamping to one column.
    auto calculator = CollectionLayoutCalculatorType::aspected(0.8, 0, 0).calculator();
    EXPECT_EQ(recorder.failures.size(), 1u);
    EXPECT_EQ(calculator->itemSize(vertical(320, 600, 20)), (LayoutSize{320, 400}));
}

}  // namespace
}  // namespace vistrel
