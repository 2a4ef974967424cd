// Start-up's reading of the largest book pair: the files read and split into lines
// alone, against the whole of loading (records parsed, every pick list built and
// read out in order). The second should cost at most 8 times the first.

#include <benchmark/benchmark.h>

#include "LargestPair.h"
#include "core/records/RecordParser.h"
#include "core/text/Collation.h"

namespace birth {
namespace {

const LargestPairFolder& pairFolder()
{
    static const LargestPairFolder folder;
    return folder;
}

void BM_ReadAndSplit(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(pairFolder().loadBooks());
}
BENCHMARK(BM_ReadAndSplit)->Unit(benchmark::kMillisecond);

void BM_LoadAndParse(benchmark::State& state)
{
    const Collation collation("en_US");
    std::size_t recordBytes = 0;
    for (auto _ : state) {
        const std::vector<BookText> books = pairFolder().loadBooks();
        Records records;
        PickLists lists(collation);
        ParseRecords(books, records, lists);
        for (const PickList* list : {&lists.pages, &lists.places, &lists.residences, &lists.years})
            benchmark::DoNotOptimize(list->entries());
        benchmark::DoNotOptimize(ParentChoices(lists.fathers));
        benchmark::DoNotOptimize(ParentChoices(lists.mothers));
        recordBytes = records.count() * sizeof(BirthRecord);
    }
    state.counters["records_MB"] = static_cast<double>(recordBytes) / (1024.0 * 1024.0);
}
BENCHMARK(BM_LoadAndParse)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace birth
