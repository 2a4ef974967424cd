// Start-up's reading of the largest book pair: the files read and split into lines
// alone, against the whole of loading (records parsed, every pick list built and
// read out in order). The second should cost at most 8 times the first. The same
// pair written in UTF-8 should load in at most 1.3 times the Windows-1252 pair. The
// million-line pair is read and split too: its window start-up is held against that.

#include <benchmark/benchmark.h>

#include "LargestPair.h"
#include "core/records/RecordParser.h"
#include "core/text/Collation.h"

namespace birth {
namespace {

const BookPairFolder& pairFolder()
{
    static const BookPairFolder folder;
    return folder;
}

const BookPairFolder& utf8PairFolder()
{
    static const BookPairFolder folder(BookPairFolder::Encoding::Utf8);
    return folder;
}

void BM_ReadAndSplit(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(pairFolder().loadBooks());
}
BENCHMARK(BM_ReadAndSplit)->Unit(benchmark::kMillisecond);

// What a city county's start-up is held against.
void BM_ReadAndSplitCityPair(benchmark::State& state)
{
    static const BookPairFolder folder(BookPairFolder::Encoding::Windows1252, kCityPairLines);
    for (auto _ : state)
        benchmark::DoNotOptimize(folder.loadBooks());
}
BENCHMARK(BM_ReadAndSplitCityPair)->Unit(benchmark::kMillisecond);

void LoadAndParse(benchmark::State& state, const BookPairFolder& folder)
{
    const Collation collation("en_US");
    std::size_t recordBytes = 0;
    for (auto _ : state) {
        std::vector<BookText> books = folder.loadBooks();
        Records records;
        PickLists lists(collation);
        std::vector<LineChecks> checks;
        parseRecords(books, records, lists, &checks);
        for (const PickList* list : {&lists.pages, &lists.places, &lists.residences, &lists.years})
            benchmark::DoNotOptimize(list->encodedEntries());
        benchmark::DoNotOptimize(parentChoices(lists.fathers));
        benchmark::DoNotOptimize(parentChoices(lists.mothers));
        recordBytes = records.bytesHeld();
    }
    state.counters["records_MB"] = static_cast<double>(recordBytes) / (1024.0 * 1024.0);
}

void BM_LoadAndParse(benchmark::State& state)
{
    LoadAndParse(state, pairFolder());
}
// The parse runs on every core: the CPU time of all its threads counts, and the
// script shows the wall time beside it.
BENCHMARK(BM_LoadAndParse)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void BM_LoadAndParseUtf8(benchmark::State& state)
{
    LoadAndParse(state, utf8PairFolder());
}
BENCHMARK(BM_LoadAndParseUtf8)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

} // namespace
} // namespace birth
