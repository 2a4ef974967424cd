// The searches scan every record of the largest book pair and find nothing: their
// worst case, which the user waits for behind the hourglass.

#include <benchmark/benchmark.h>

#include "LargestPair.h"
#include "core/browse/DateSearch.h"
#include "core/browse/FieldSearch.h"
#include "core/records/Records.h"

namespace birth {
namespace {

// Loaded on first use, shared by both searches.
const Records& LargestPairRecords()
{
    static Records records;
    if (records.empty())
        LoadLargestPair(records);
    return records;
}

void FatherSearchFindingNothing(benchmark::State& state)
{
    const Records& records = LargestPairRecords();
    for (auto _ : state) {
        const auto found = findFirst(records, SearchField::Father, SearchText(u"Nobody, Nemo"));
        benchmark::DoNotOptimize(found);
        if (found)
            state.SkipWithError("the father was found");
    }
    state.SetItemsProcessed(state.iterations() * records.count());
}
BENCHMARK(FatherSearchFindingNothing)->Unit(benchmark::kMillisecond);

void DateSearchFindingNothing(benchmark::State& state)
{
    const Records& records = LargestPairRecords();
    const DateChoice choice{false, false, false, 2, "February", "29", "1700"};
    for (auto _ : state) {
        const auto found = findDate(records, datePattern(choice), 0);
        benchmark::DoNotOptimize(found);
        if (found)
            state.SkipWithError("the date was found");
    }
    state.SetItemsProcessed(state.iterations() * records.count());
}
BENCHMARK(DateSearchFindingNothing)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace birth
