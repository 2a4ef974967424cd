// The register overview and the lines to check of the 65,535-line pair (at most
// 100 ms together) and of the million-line pair (at most 1.5 s), as the window makes
// them off its thread once a folder is open. Both share out their work as oneTBB
// tasks, so they are timed by the clock; scripts/bench.sh runs them on every core
// and on 2.

#include <benchmark/benchmark.h>

#include "LargestPair.h"
#include "core/overview/LinesToCheck.h"
#include "core/overview/RegisterOverview.h"
#include "core/sorting/RecordSort.h"
#include "core/text/Collation.h"

namespace birth {
namespace {

// The pair's records in name order, as the window holds them.
struct LoadedPair {
    explicit LoadedPair(int lines)
    {
        LoadPair(records, lines);
        sortRecords(records, SortOrder::Name, Collation("en_US"));
    }

    Records records;
};

const LoadedPair& pairOf(int lines)
{
    static const LoadedPair largest(kLargestPairLines);
    if (lines == kLargestPairLines)
        return largest;
    static const LoadedPair city(kCityPairLines);
    return city;
}

void OverviewAndChecks(benchmark::State& state)
{
    const Records& records = pairOf(static_cast<int>(state.range(0))).records;
    for (auto _ : state) {
        const RegisterOverview overview = makeRegisterOverview(records.order());
        const LinesToCheck lines = findLinesToCheck(records.order());
        benchmark::DoNotOptimize(overview.whole.entries + lines.lines.size());
    }
}

void Overview(benchmark::State& state)
{
    const Records& records = pairOf(static_cast<int>(state.range(0))).records;
    for (auto _ : state)
        benchmark::DoNotOptimize(makeRegisterOverview(records.order()).whole.entries);
}

void Checks(benchmark::State& state)
{
    const Records& records = pairOf(static_cast<int>(state.range(0))).records;
    for (auto _ : state)
        benchmark::DoNotOptimize(findLinesToCheck(records.order()).lines.size());
}

BENCHMARK(OverviewAndChecks)
    ->Arg(kLargestPairLines)
    ->Arg(kCityPairLines)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(Overview)
    ->Arg(kLargestPairLines)
    ->Arg(kCityPairLines)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(Checks)->Arg(kLargestPairLines)->Arg(kCityPairLines)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace birth
