#include "core/sorting/PositionQuicksort.h"

#include <algorithm>

#include <tbb/task_group.h>

namespace birth {

namespace {

using Position = std::uint32_t;

// The callbacks as one activation of sortRange sees them: the scans test the result
// of the comparison made last in this activation, so it is kept here.
class Activation {
  public:
    Activation(const PositionCompare& compare, const PositionSwap& swap) : m_compare(compare), m_swap(swap) {}

    std::int32_t compare(Position e1, Position e2)
    {
        m_action = m_compare(e1, e2);
        return m_action;
    }
    std::int32_t action() const { return m_action; }
    void swap(Position e1, Position e2) { m_swap(e1, e2); }

  private:
    const PositionCompare& m_compare;
    const PositionSwap& m_swap;
    std::int32_t m_action = 0;
};

// Leaves the smallest of the three at mid, the median (the pivot) at first and the
// largest at last.
void medianOfThree(Activation& calls, Position first, Position mid, Position last)
{
    if (calls.compare(mid, last) > 0)
        calls.swap(mid, last);
    if (calls.compare(mid, first) > 0) {
        calls.swap(mid, first);
        return;
    }
    if (calls.compare(first, last) > 0)
        calls.swap(first, last);
}

struct PartitionEnds {
    Position eq; // end of the pivot-equal block that grows right behind the pivot
    Position lo; // first position of the items that sort after the pivot
};

// One pass over first + 1 .. last against the pivot at first.
PartitionEnds partition(Activation& calls, Position first, Position last)
{
    Position eq = first + 1;
    Position lo = first + 1;
    Position hi = last;
    do {
        // Left scan: take items while they do not sort after the pivot, gathering
        // the equal ones behind it.
        calls.compare(lo, first);
        while (calls.action() <= 0) {
            if (calls.action() == 0)
                calls.swap(lo, eq++);
            if (hi <= lo)
                break;
            calls.compare(++lo, first);
        }
        if (calls.action() <= 0)
            break; // the left scan met hi
        // Right scan: skip items that sort after the pivot, then exchange.
        while (hi > lo) {
            if (calls.compare(first, hi) < 0) {
                --hi;
                continue;
            }
            calls.swap(lo, hi);
            if (calls.action() != 0) {
                ++lo;
                --hi;
            }
            break;
        }
    } while (hi > lo);
    if (calls.compare(lo, first) <= 0)
        ++lo;
    return {eq, lo};
}

// Moves the pivot-equal block first .. eq - 1 to the end of the smaller items, so
// that it ends at lo - 1. lo > first, so lo - 1 cannot wrap; t is decremented only
// while t >= eq > first.
void moveEqualBlock(Activation& calls, Position first, Position eq, Position lo)
{
    Position s = first;
    Position t = lo - 1;
    while (s < eq && t >= eq)
        calls.swap(s++, t--);
}

// A part at least this large goes to a task of its own: smaller ones cost less to sort
// than to hand over.
constexpr std::uint32_t kSmallestTaskPart = 8192;

// With `tasks`, the parts large enough are sorted by tasks of the group.
void sortRange(const PositionCompare& compare, const PositionSwap& swap, Position first, std::uint32_t count,
               tbb::task_group* tasks)
{
    Activation calls(compare, swap);
    for (;;) {
        if (count <= 2) {
            if (count == 2 && calls.compare(first, first + 1) > 0)
                calls.swap(first, first + 1);
            return;
        }
        const Position last = first + count - 1;
        const Position mid = first + count / 2;
        medianOfThree(calls, first, mid, last);
        if (count == 3) {
            calls.swap(first, mid);
            return;
        }
        const auto [eq, lo] = partition(calls, first, last);
        moveEqualBlock(calls, first, eq, lo);
        // Only the smaller part is sorted by a nested call, so at most log2(count)
        // activations exist at once; the larger part is the next round of this loop.
        const std::uint32_t less = lo - eq;
        const std::uint32_t greater = first + count - lo;
        const Position smallerFirst = less > greater ? lo : first;
        const std::uint32_t smaller = std::min(less, greater);
        if (tasks && smaller >= kSmallestTaskPart)
            tasks->run([&compare, &swap, smallerFirst, smaller, tasks] {
                sortRange(compare, swap, smallerFirst, smaller, tasks);
            });
        else
            sortRange(compare, swap, smallerFirst, smaller, tasks);
        if (less > greater) {
            count = less;
        } else {
            first = lo;
            count = greater;
        }
    }
}

} // namespace

void sortPositions(std::uint32_t count, const PositionCompare& compare, const PositionSwap& swap)
{
    if (!compare || !swap || count < 2)
        return;
    sortRange(compare, swap, 0, count, nullptr);
}

void sortPositionsInParallel(std::uint32_t count, const PositionCompare& compare, const PositionSwap& swap)
{
    if (!compare || !swap || count < 2)
        return;
    tbb::task_group tasks;
    tasks.run_and_wait([&] { sortRange(compare, swap, 0, count, &tasks); });
}

} // namespace birth
