// The re-sort after a tab change on the largest book pair, from file order each
// time: the fast re-sort (keys prepared once), the literal one (two key texts built
// and collated on every Compare) with the same position quicksort, and for the name tab std::sort
// over the collation's sort keys computed beforehand, the floor the fast re-sort aims at.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "LargestPair.h"
#include "SortReference.h"
#include "core/sorting/RecordSort.h"
#include "core/sorting/SortKeys.h"
#include "core/text/Collation.h"

namespace birth {
namespace {

// The records in file order, kept for the whole run; every sort starts from that order.
class SortBench {
  public:
    static SortBench& Get()
    {
        static SortBench bench;
        return bench;
    }

    Records& records() { return m_records; }
    const Collation& collation() const { return m_collation; }
    void restoreFileOrder() { RestoreOrder(m_records, m_fileOrder); }

  private:
    SortBench() : m_collation("en_US")
    {
        LoadLargestPair(m_records);
        m_fileOrder = OrderOf(m_records);
    }

    Records m_records;
    RecordOrder m_fileOrder;
    Collation m_collation;
};

template <typename Sort> void ResortFromFileOrder(benchmark::State& state, Sort sort)
{
    SortBench& bench = SortBench::Get();
    const auto order = static_cast<SortOrder>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        bench.restoreFileOrder();
        state.ResumeTiming();
        sort(bench.records(), order, bench.collation());
    }
    state.SetItemsProcessed(state.iterations() * bench.records().count());
}

void FastResort(benchmark::State& state)
{
    ResortFromFileOrder(state, sortRecords);
}
BENCHMARK(FastResort)->DenseRange(0, kSortOrders.size() - 1)->Unit(benchmark::kMillisecond);

void LiteralResort(benchmark::State& state)
{
    ResortFromFileOrder(state, SortRecordsLiterally);
}
BENCHMARK(LiteralResort)->DenseRange(0, kSortOrders.size() - 1)->Unit(benchmark::kMillisecond);

void StdSortOfNameKeys(benchmark::State& state)
{
    SortBench& bench = SortBench::Get();
    bench.restoreFileOrder();
    std::vector<std::string> sortKeys;
    for (std::uint32_t i = 0; i < bench.records().count(); ++i)
        sortKeys.push_back(bench.collation().sortKey(sortKeyText(bench.records().at(i), SortOrder::Name)));
    const std::vector<std::string_view> fileOrderKeys(sortKeys.begin(), sortKeys.end());
    std::vector<std::string_view> keys;
    for (auto _ : state) {
        state.PauseTiming();
        keys = fileOrderKeys;
        state.ResumeTiming();
        std::sort(keys.begin(), keys.end());
    }
    state.SetItemsProcessed(state.iterations() * keys.size());
}
BENCHMARK(StdSortOfNameKeys)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace birth
