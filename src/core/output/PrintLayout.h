#pragma once
// Where a printed record goes on the page, in printer device units.

#include <array>
#include <cstdint>

namespace birth {

// The printable side that counts as 8.5 inches: the width in portrait, the height in landscape.
struct PrintableArea {
    int width = 0;
    int height = 0;
    bool landscape = false;
};

// Inches -> device units, truncated toward zero.
//   4800 units wide, portrait: 2.5 -> 1411, 0.75 -> 423, 5.25 -> 2964
int inchesToPixels(const PrintableArea& area, double inches);

inline constexpr int kPrintedRows = 15; // every row of a record, Book .. Notes
inline constexpr int kGroupGap = 15;    // device units, whatever the resolution

// The top of each of the 15 rows (Book .. Notes) for a record whose title is at
// `top`, with line height `h`: two empty lines under the title, then the groups
// Book/Page/Line, names, sex and colour, parents, residence and occupation,
// birth date and place, date and notes, each group one gap below the one before.
//   rowTops(0, 10)[0] == 30, [3] == 75, [14] == 260
std::array<int, kPrintedRows> rowTops(int top, int h);

// Left edge of the title: centred on the anchor column, not clamped.
int titleLeft(int anchor, int titleWidth);

} // namespace birth
