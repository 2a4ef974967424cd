#include "core/sorting/PositionQuicksort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace birth {
namespace {

// Items are keys that remember where they started; every callback call is logged
// as text, "Compare(2, 3) > 0" or "Swap(2, 3)", so call sequences read like a table.
class RecordingSort {
  public:
    explicit RecordingSort(const std::vector<std::string>& keys, bool logging = true)
    {
        for (std::uint32_t i = 0; i < keys.size(); ++i)
            m_items.push_back({keys[i], i});
        m_compare = [this, logging](std::uint32_t e1, std::uint32_t e2) {
            const int order = m_items.at(e1).key.compare(m_items.at(e2).key);
            const std::int32_t result = order < 0 ? -1 : order > 0 ? 1 : 0;
            ++m_compareCount;
            if (logging)
                m_calls.push_back(CallText("Compare", e1, e2) + ResultText(result));
            return result;
        };
        m_swap = [this, logging](std::uint32_t e1, std::uint32_t e2) {
            std::swap(m_items.at(e1), m_items.at(e2));
            ++m_swapCount;
            m_selfSwapsOnly = m_selfSwapsOnly && e1 == e2;
            if (logging)
                m_calls.push_back(CallText("Swap", e1, e2));
        };
    }

    void dropCompare() { m_compare = nullptr; }
    void dropSwap() { m_swap = nullptr; }
    void sort() { sortPositions(static_cast<std::uint32_t>(m_items.size()), m_compare, m_swap); }

    const std::vector<std::string>& calls() const { return m_calls; }
    int compareCount() const { return m_compareCount; }
    int swapCount() const { return m_swapCount; }
    bool selfSwapsOnly() const { return m_selfSwapsOnly; }

    std::vector<std::uint32_t> startPositions() const
    {
        std::vector<std::uint32_t> starts;
        for (const Item& item : m_items)
            starts.push_back(item.start);
        return starts;
    }
    std::vector<std::string> keys() const
    {
        std::vector<std::string> keys;
        for (const Item& item : m_items)
            keys.push_back(item.key);
        return keys;
    }

  private:
    struct Item {
        std::string key;
        std::uint32_t start;
    };

    static std::string CallText(const char* name, std::uint32_t e1, std::uint32_t e2)
    {
        return std::string(name) + "(" + std::to_string(e1) + ", " + std::to_string(e2) + ")";
    }
    static std::string ResultText(std::int32_t action)
    {
        return action < 0 ? " < 0" : action > 0 ? " > 0" : " 0";
    }

    PositionCompare m_compare;
    PositionSwap m_swap;
    std::vector<Item> m_items;
    std::vector<std::string> m_calls;
    int m_compareCount = 0;
    int m_swapCount = 0;
    bool m_selfSwapsOnly = true;
};

std::vector<std::string> Repeated(std::size_t count, const std::string& key)
{
    return std::vector<std::string>(count, key);
}

struct CallSequenceCase {
    const char* name;
    std::vector<std::string> keys;
    std::vector<std::string> calls;
    std::vector<std::uint32_t> startPositions; // of the items in their final order
};

TEST(PositionQuicksortTest, CallsCallbacksInTheExactSequence)
{
    const CallSequenceCase cases[] = {
        {"two in order", {"1", "2"}, {"Compare(0, 1) < 0"}, {0, 1}},
        {"two equal keep their order", {"1", "1"}, {"Compare(0, 1) 0"}, {0, 1}},
        {"two reversed", {"2", "1"}, {"Compare(0, 1) > 0", "Swap(0, 1)"}, {1, 0}},
        {"three equal",
         {"1", "1", "1"},
         {"Compare(1, 2) 0", "Compare(1, 0) 0", "Compare(0, 2) 0", "Swap(0, 1)"},
         {1, 0, 2}},
        {"2 2 1",
         {"2", "2", "1"},
         {"Compare(1, 2) > 0", "Swap(1, 2)", "Compare(1, 0) < 0", "Compare(0, 2) 0", "Swap(0, 1)"},
         {2, 0, 1}},
        {"1 2 3",
         {"1", "2", "3"},
         {"Compare(1, 2) < 0", "Compare(1, 0) > 0", "Swap(1, 0)", "Swap(0, 1)"},
         {0, 1, 2}},
        {"b a c a",
         {"b", "a", "c", "a"},
         {"Compare(2, 3) > 0", "Swap(2, 3)", "Compare(2, 0) < 0", "Compare(0, 3) < 0", "Compare(1, 0) < 0",
          "Compare(2, 0) < 0", "Compare(3, 0) > 0", "Compare(3, 0) > 0", "Swap(0, 2)", "Compare(0, 1) 0"},
         {3, 1, 0, 2}},
        {"2 1 2 1 2",
         {"2", "1", "2", "1", "2"},
         {"Compare(2, 4) 0", "Compare(2, 0) 0", "Compare(0, 4) 0", "Compare(1, 0) < 0", "Compare(2, 0) 0",
          "Swap(2, 1)", "Compare(3, 0) < 0", "Compare(4, 0) 0", "Swap(4, 2)", "Compare(4, 0) < 0",
          "Swap(0, 4)", "Swap(1, 3)", "Compare(0, 1) 0"},
         {1, 3, 4, 2, 0}},
        {"right scan meets a pivot-equal item",
         {"2", "3", "1", "2"},
         {"Compare(2, 3) < 0", "Compare(2, 0) < 0", "Compare(0, 3) 0", "Compare(1, 0) > 0", "Compare(0, 3) 0",
          "Swap(1, 3)", "Compare(1, 0) 0", "Swap(1, 1)", "Compare(2, 0) < 0", "Compare(3, 0) > 0",
          "Compare(3, 0) > 0", "Swap(0, 2)"},
         {2, 3, 0, 1}},
        {"parts of equal size: the left one first",
         {"4", "6", "2", "1", "7", "3", "5"},
         {"Compare(3, 6) < 0", "Compare(3, 0) < 0", "Compare(0, 6) < 0", "Compare(1, 0) > 0",
          "Compare(0, 6) < 0", "Compare(0, 5) > 0", "Swap(1, 5)",        "Compare(2, 0) < 0",
          "Compare(3, 0) < 0", "Compare(4, 0) > 0", "Compare(4, 0) > 0", "Swap(0, 3)",
          "Compare(1, 2) > 0", "Swap(1, 2)",        "Compare(1, 0) > 0", "Swap(1, 0)",
          "Swap(0, 1)",        "Compare(5, 6) > 0", "Swap(5, 6)",        "Compare(5, 4) < 0",
          "Compare(4, 6) > 0", "Swap(4, 6)",        "Swap(4, 5)"},
         {3, 2, 5, 0, 6, 1, 4}},
    };
    for (const CallSequenceCase& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingSort run(c.keys);
        run.sort();
        EXPECT_EQ(run.calls(), c.calls);
        EXPECT_EQ(run.startPositions(), c.startPositions);
    }
}

TEST(PositionQuicksortTest, CallsNothingBelowTwoItemsOrWithoutBothCallbacks)
{
    for (std::size_t count : {0, 1}) {
        RecordingSort run(Repeated(count, "x"));
        run.sort();
        EXPECT_TRUE(run.calls().empty()) << "count " << count;
    }
    RecordingSort withoutSwap({"3", "2", "1"});
    withoutSwap.dropSwap();
    withoutSwap.sort();
    EXPECT_TRUE(withoutSwap.calls().empty());

    RecordingSort withoutCompare({"3", "2", "1"});
    withoutCompare.dropCompare();
    withoutCompare.sort();
    EXPECT_TRUE(withoutCompare.calls().empty());
    EXPECT_EQ(withoutCompare.keys(), (std::vector<std::string>{"3", "2", "1"}));
}

TEST(PositionQuicksortTest, EqualItemsTakeOnePassAndKeepTheirOrder)
{
    for (int count : {4, 5, 6, 17, 1000}) {
        SCOPED_TRACE(count);
        RecordingSort run(Repeated(count, "same"), false);
        run.sort();
        EXPECT_EQ(run.compareCount(), count + 3);
        EXPECT_EQ(run.swapCount(), count - 1);
        EXPECT_TRUE(run.selfSwapsOnly());
        std::vector<std::uint32_t> fileOrder(count);
        std::iota(fileOrder.begin(), fileOrder.end(), 0u);
        EXPECT_EQ(run.startPositions(), fileOrder);
    }
}

// Sorted keys, and every starting position exactly once.
void ExpectSortedPermutation(const RecordingSort& run, std::vector<std::string> keys)
{
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(run.keys(), keys);
    std::vector<std::uint32_t> starts = run.startPositions();
    std::sort(starts.begin(), starts.end());
    for (std::uint32_t i = 0; i < starts.size(); ++i)
        ASSERT_EQ(starts[i], i);
}

TEST(PositionQuicksortTest, SortsRandomKeysWithManyTies)
{
    std::mt19937 random(20240601);
    for (int round = 0; round < 300; ++round) {
        const std::size_t count = round < 250 ? round % 50 : 2000 + round;
        const int distinctKeys = 1 + round % 7 * 3;
        std::uniform_int_distribution<int> pick(0, distinctKeys - 1);
        std::vector<std::string> keys;
        for (std::size_t i = 0; i < count; ++i)
            keys.push_back(std::string(1, static_cast<char>('a' + pick(random))));
        SCOPED_TRACE(testing::Message() << "round " << round << ", " << count << " items");
        RecordingSort run(keys, false);
        run.sort();
        ExpectSortedPermutation(run, keys);
    }
}

TEST(PositionQuicksortTest, SortsRunsPastSixteenBitPositions)
{
    std::vector<std::string> ascending;
    for (int i = 0; i < 200000; ++i)
        ascending.push_back(std::to_string(1000000 + i));
    std::vector<std::string> descending(ascending.rbegin(), ascending.rend());
    for (const auto& keys : {Repeated(200000, "same"), ascending, descending}) {
        RecordingSort run(keys, false);
        run.sort();
        ExpectSortedPermutation(run, keys);
    }
}

// Where each item started, after a sort of `keys` by the serial or the parallel sort.
std::vector<std::uint32_t> startsAfterSort(std::vector<int> keys, bool parallel)
{
    std::vector<std::uint32_t> starts(keys.size());
    std::iota(starts.begin(), starts.end(), 0u);
    // Plain reads and writes of the two positions only: safe for the parallel sort's
    // calls, which never share a position.
    const PositionCompare compare = [&keys](std::uint32_t e1, std::uint32_t e2) {
        return keys[e1] < keys[e2] ? -1 : keys[e1] > keys[e2] ? 1 : 0;
    };
    const PositionSwap swap = [&](std::uint32_t e1, std::uint32_t e2) {
        std::swap(keys[e1], keys[e2]);
        std::swap(starts[e1], starts[e2]);
    };
    const auto count = static_cast<std::uint32_t>(keys.size());
    parallel ? sortPositionsInParallel(count, compare, swap) : sortPositions(count, compare, swap);
    return starts;
}

// Large enough that the parallel sort hands parts to tasks; equal keys must still end
// in the order the serial sort leaves them.
TEST(PositionQuicksortTest, ParallelSortLeavesEveryItemWhereTheSerialSortDoes)
{
    std::mt19937 random(20270105);
    const auto randomKeys = [&random](int distinct, std::size_t count = 150000) {
        std::uniform_int_distribution<int> pick(0, distinct - 1);
        std::vector<int> keys(count);
        for (int& key : keys)
            key = pick(random);
        return keys;
    };
    std::vector<int> descending(150000);
    std::iota(descending.rbegin(), descending.rend(), 0);
    const struct {
        const char* name;
        std::vector<int> keys;
    } cases[] = {
        {"three keys, ties everywhere", randomKeys(3)}, {"a thousand keys", randomKeys(1000)},
        {"mostly distinct", randomKeys(1 << 30)},       {"descending", descending},
        {"all equal", std::vector<int>(150000, 7)},     {"below a task's part", randomKeys(5, 5000)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(startsAfterSort(c.keys, true), startsAfterSort(c.keys, false));
    }
}

} // namespace
} // namespace birth
