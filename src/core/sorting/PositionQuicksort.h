#pragma once
// A quicksort that never sees the items: it knows a count of positions and two
// callbacks, one that compares the items at two positions and one that exchanges
// them. Median-of-three pivot, a three-way partition that gathers every item equal
// to the pivot in one pass, recursion only into the smaller part. Not stable: the
// order of equal items is fixed by the exact sequence of callback calls, which
// stays the same call for call.
//   Keys 2,1,2,1,2 come out as 1(1) 1(3) 2(4) 2(2) 2(0)   (starting positions in brackets)

#include <cstdint>
#include <functional>

namespace birth {

// Negative when the item at e1 sorts before the item at e2, 0 when they are equal.
using PositionCompare = std::function<std::int32_t(std::uint32_t e1, std::uint32_t e2)>;
// Exchanges the items at e1 and e2; also called with e1 == e2.
using PositionSwap = std::function<void(std::uint32_t e1, std::uint32_t e2)>;

// Sorts positions 0 .. count-1. Nothing happens without both callbacks or below 2 items.
void sortPositions(std::uint32_t count, const PositionCompare& compare, const PositionSwap& swap);

// The same sort, each part of more than a few thousand items that a partition leaves
// sorted as a task of its own on oneTBB's worker threads. The callbacks are then
// called on several threads at once, never two for the same position at once. Each
// part sees the calls it sees in sortPositions, in the same order, so the items end
// where sortPositions leaves them.
void sortPositionsInParallel(std::uint32_t count, const PositionCompare& compare, const PositionSwap& swap);

} // namespace birth
