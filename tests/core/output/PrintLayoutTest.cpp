#include "core/output/PrintLayout.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace birth {
namespace {

TEST(PrintLayout, InchesToPixelsCountsThePrintableSideAsEightAndAHalfInchesAndTruncates)
{
    struct InchCase {
        const char* name;
        PrintableArea area;
        double inches;
        int expected;
    };
    const PrintableArea portrait{4800, 6000, false};
    const std::vector<InchCase> cases = {
        {"anchor column", portrait, 2.5, 1411},     // 1411.76
        {"upper record top", portrait, 0.75, 423},  // 423.53: truncated, not rounded
        {"lower record top", portrait, 5.25, 2964}, // 2964.71
        {"whole side", portrait, 8.5, 4800},
        {"zero", portrait, 0.0, 0},
        {"negative truncates toward zero", portrait, -2.5, -1411},
        {"portrait ignores the height", {4800, 9999, false}, 2.5, 1411},
        {"landscape takes the height", {6000, 4800, true}, 2.5, 1411},
        {"landscape ignores the width", {9999, 4800, true}, 5.25, 2964},
        {"150 dpi letter", {1275, 1650, false}, 0.75, 112}, // 112.5
    };
    for (const InchCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(inchesToPixels(c.area, c.inches), c.expected);
    }
}

TEST(PrintLayout, RowsStandThreeLinesBelowTheTitleInPairsSeparatedByFixedGaps)
{
    EXPECT_EQ(rowTops(0, 10), (std::array<int, kPrintedRows>{30, 40, 50, 75, 85, 110, 120, 145, 155, 180, 190,
                                                             215, 225, 250, 260}));

    // The same rows at two resolutions: lines scale with h, the 15-unit gaps do not.
    const std::array<int, kPrintedRows> fine = rowTops(423, 106);
    const std::array<int, kPrintedRows> coarse = rowTops(112, 26);
    EXPECT_EQ(fine[0], 423 + 3 * 106);
    EXPECT_EQ(coarse[0], 112 + 3 * 26);
    EXPECT_EQ(fine[14], 423 + 17 * 106 + 90);
    EXPECT_EQ(coarse[14], 112 + 17 * 26 + 90);
    for (std::size_t row = 1; row < kPrintedRows; ++row) {
        SCOPED_TRACE(row);
        const int gap = row % 2 == 1 && row > 1 ? kGroupGap : 0; // rows 3, 5, .. 13 open a group
        EXPECT_EQ(fine[row] - fine[row - 1], 106 + gap);
        EXPECT_EQ(coarse[row] - coarse[row - 1], 26 + gap);
    }
}

TEST(PrintLayout, TitleIsCentredOnTheAnchorWithHalfWidthRoundedDownAndNotClamped)
{
    EXPECT_EQ(titleLeft(1411, 1000), 1411 - 500 + 5);
    EXPECT_EQ(titleLeft(1411, 1001), 1411 - 500 + 5) << "the odd unit is dropped";
    EXPECT_EQ(titleLeft(1411, 0), 1416);
    EXPECT_EQ(titleLeft(1411, 2 * 1411 + 11), 0);
    EXPECT_EQ(titleLeft(1411, 2 * 1411 + 12), -1) << "twice the anchor plus 12 reaches past the left edge";
    EXPECT_EQ(titleLeft(1411, 4000), -584);
}

} // namespace
} // namespace birth
