#include "sorting/TQSort.h"

namespace birth {

namespace {

using Position = std::uint32_t;

// The callbacks as one activation of SortRange sees them: every Compare writes the
// activation's single Action, and every test reads the value last written there.
class Activation {
  public:
    Activation(const TQSort& sorter, void* sender) : m_sorter(sorter), m_sender(sender) {}

    std::int32_t compare(Position e1, Position e2)
    {
        m_sorter.Compare(m_sender, e1, e2, m_action);
        return m_action;
    }
    std::int32_t action() const { return m_action; }
    void swap(Position e1, Position e2) { m_sorter.Swap(m_sender, e1, e2); }

  private:
    const TQSort& m_sorter;
    void* m_sender;
    std::int32_t m_action = 0;
};

// Leaves the smallest of the three at mid, the median (the pivot) at first and the
// largest at last.
void MedianOfThree(Activation& calls, Position first, Position mid, Position last)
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
PartitionEnds Partition(Activation& calls, Position first, Position last)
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
void MoveEqualBlock(Activation& calls, Position first, Position eq, Position lo)
{
    Position s = first;
    Position t = lo - 1;
    while (s < eq && t >= eq)
        calls.swap(s++, t--);
}

} // namespace

void TQSort::Sort(void* sender, std::uint32_t count) const
{
    if (!Compare || !Swap || count < 2)
        return;
    SortRange(sender, 0, count);
}

void TQSort::SortRange(void* sender, std::uint32_t first, std::uint32_t count) const
{
    Activation calls(*this, sender);
    for (;;) {
        if (count <= 2) {
            if (count == 2 && calls.compare(first, first + 1) > 0)
                calls.swap(first, first + 1);
            return;
        }
        const Position last = first + count - 1;
        const Position mid = first + count / 2;
        MedianOfThree(calls, first, mid, last);
        if (count == 3) {
            calls.swap(first, mid);
            return;
        }
        const auto [eq, lo] = Partition(calls, first, last);
        MoveEqualBlock(calls, first, eq, lo);
        // Only the smaller part is sorted by a nested call, so at most log2(count)
        // activations exist at once; the larger part is the next round of this loop.
        const std::uint32_t less = lo - eq;
        const std::uint32_t greater = first + count - lo;
        if (less > greater) {
            SortRange(sender, lo, greater);
            count = less;
        } else {
            SortRange(sender, first, less);
            first = lo;
            count = greater;
        }
    }
}

} // namespace birth
