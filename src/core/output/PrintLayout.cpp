#include "core/output/PrintLayout.h"

namespace birth {

int inchesToPixels(const PrintableArea& area, double inches)
{
    const long double side = area.landscape ? area.height : area.width;
    return static_cast<int>(side / 8.5L * inches);
}

std::array<int, kPrintedRows> rowTops(int top, int h)
{
    // Group of each row: 0 for Book/Page/Line No, then two rows per group.
    constexpr std::array<int, kPrintedRows> group{0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6};
    std::array<int, kPrintedRows> tops{};
    for (int row = 0; row < kPrintedRows; ++row)
        tops[static_cast<std::size_t>(row)] =
            top + (row + 3) * h + group[static_cast<std::size_t>(row)] * kGroupGap;
    return tops;
}

int titleLeft(int anchor, int titleWidth)
{
    return anchor - titleWidth / 2 + 5;
}

} // namespace birth
