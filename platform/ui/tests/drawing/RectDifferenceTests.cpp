/*
 * Tests rectDifference, which splits a rectangle minus a set of holes into rectangles, up to a
 * given number of pieces. A parameterised test checks each case pixel by pixel for exact coverage,
 * and a second test shows the function giving up once the pieces would exceed the limit.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rendering/RectDifference.h"

namespace ui {
namespace {

struct DifferenceCase {
    std::string name;
    Rect from;
    std::vector<Rect> holes;
};

// Lets gtest print a case by its name instead of by its bytes.
void PrintTo(const DifferenceCase& c, std::ostream* os) {
    *os << c.name;
}

class RectDifferenceCases : public ::testing::TestWithParam<DifferenceCase> {};

// Every pixel of `from` outside the holes lies in exactly one piece; no other pixel lies in any.
TEST_P(RectDifferenceCases, CoversEachPixelLeftOnce) {
    const auto& c = GetParam();
    // A limit of 64 is far above what these cases need, so a result must come back.
    auto pieces = rectDifference(c.from, c.holes, 64);
    ASSERT_TRUE(pieces.has_value());
    // The scan starts two pixels before the origin and runs past every case's extent, so a piece
    // that spills outside from is caught as well.
    for (int y = -2; y < 40; ++y)
        for (int x = -2; x < 40; ++x) {
            // Sampling pixel centres keeps the shared edge of two touching pieces from counting
            // for both of them.
            Point p{x + 0.5, y + 0.5};
            bool inHole = false;
            for (const Rect& h : c.holes) inHole = inHole || h.contains(p);
            int expected = c.from.contains(p) && !inHole ? 1 : 0;
            int count = 0;
            for (const Rect& r : *pieces) count += r.contains(p) ? 1 : 0;
            ASSERT_EQ(count, expected) << "pixel " << x << ", " << y;
        }
}

// The last argument names each generated test after its case.
INSTANTIATE_TEST_SUITE_P(
    Cases, RectDifferenceCases,
    ::testing::Values(DifferenceCase{"noHoles", {2, 3, 20, 10}, {}},
                      DifferenceCase{"holeOutside", {2, 3, 20, 10}, {{25, 0, 5, 5}}},
                      DifferenceCase{"holeInTheMiddle", {0, 0, 30, 30}, {{10, 10, 5, 5}}},
                      DifferenceCase{"holeOverAnEdge", {0, 0, 30, 30}, {{-5, 10, 12, 40}}},
                      DifferenceCase{"holeOverAll", {4, 4, 10, 10}, {{0, 0, 20, 20}}},
                      DifferenceCase{"holesOverlapping", {0, 0, 36, 36}, {{5, 5, 10, 10}, {10, 10, 10, 10}}},
                      DifferenceCase{"holesSideBySide",
                                     {0, 0, 36, 36},
                                     {{0, 0, 12, 36}, {12, 0, 12, 20}, {30, 30, 10, 10}}}),
    [](const ::testing::TestParamInfo<DifferenceCase>& info) { return info.param.name; });

TEST(RectDifference, GivesUpBeyondTheMostPieces) {
    // A grid of small holes cuts the rectangle into many pieces.
    std::vector<Rect> holes;
    // Thirty-six 2 x 2 holes, five points apart, cut the 32 x 32 square into more pieces than a
    // limit of 16 allows, but fewer than 1000.
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 6; ++j) holes.push_back({2.0 + 5 * i, 2.0 + 5 * j, 2, 2});
    EXPECT_FALSE(rectDifference({0, 0, 32, 32}, holes, 16).has_value());
    EXPECT_TRUE(rectDifference({0, 0, 32, 32}, holes, 1000).has_value());
}

}  // namespace
}  // namespace ui
