#pragma once
// A quicksort that never sees the items: it knows a count of positions and two
// callbacks, Compare and Swap. Median-of-three pivot, a three-way partition that
// gathers every item equal to the pivot in one pass, recursion only into the
// smaller part. Not stable: the order of equal items is fixed by the exact
// sequence of callback calls, which this class keeps call for call.
//   Keys 2,1,2,1,2 come out as 1(1) 1(3) 2(4) 2(2) 2(0)   (starting positions in brackets)

#include <cstdint>
#include <functional>

namespace birth {

// Sets action negative when the item at e1 sorts before the item at e2, 0 when equal.
using TCompareEvent = std::function<void(void* sender, std::uint32_t e1, std::uint32_t e2, std::int32_t& action)>;
// Exchanges the items at e1 and e2; also called with e1 == e2.
using TSwapEvent = std::function<void(void* sender, std::uint32_t e1, std::uint32_t e2)>;

class TQSort {
public:
    TCompareEvent Compare;
    TSwapEvent Swap;

    // Sorts positions 0 .. count-1. Nothing happens without both events or below 2 items.
    void Sort(void* sender, std::uint32_t count) const;

private:
    void SortRange(void* sender, std::uint32_t first, std::uint32_t count) const;
};

} // namespace birth
