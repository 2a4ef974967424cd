// The families and the parents' own births of a million-line pair, built as the
// window's worker threads build them once it shows: at most 1 s on every core (8 or
// more), 3 s on 2. On the plain register of make-books and on its generated county,
// whose children become the parents of later entries; the build also reports its peak
// memory above the loaded register. And the family view of a record, the lookups the
// family panel and the ancestors chart make for the record with the most ancestors in
// the generated county: at most 5 ms.
// The build runs on every core, so it is timed by the clock.

#include <benchmark/benchmark.h>

#include <fstream>
#include <stdexcept>
#include <string>

#include "LargestPair.h"
#include "core/family/Ancestors.h"
#include "core/family/Generations.h"
#include "core/records/RecordParser.h"
#include "core/text/Collation.h"

namespace birth {
namespace {

constexpr const char* kLocale = "en_US";

struct LoadedPair {
    explicit LoadedPair(BookPairFolder::Register entries)
    {
        const BookPairFolder folder(BookPairFolder::Encoding::Windows1252, kCityPairLines, entries);
        std::vector<BookText> books = folder.loadBooks();
        const Collation collation(kLocale);
        PickLists lists(collation);
        parseRecords(books, records, lists);
    }

    Records records;
};

const LoadedPair& pairOf(BookPairFolder::Register entries)
{
    static const LoadedPair plain(BookPairFolder::Register::Plain);
    static const LoadedPair generated(BookPairFolder::Register::Generations);
    return entries == BookPairFolder::Register::Plain ? plain : generated;
}

// Kibibytes of the process's resident memory: now ("VmRSS") or at its peak ("VmHWM").
long residentKb(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    const std::string name = field + ":";
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(name))
            return std::stol(line.substr(name.size()));
    }
    throw std::runtime_error("/proc/self/status has no " + field);
}

void BuildGenerations(benchmark::State& state, BookPairFolder::Register entries)
{
    const Records& records = pairOf(entries).records;
    std::size_t linked = 0;
    long peakKb = 0;
    for (auto _ : state) {
        std::ofstream("/proc/self/clear_refs") << "5"; // the peak from here on
        const long before = residentKb("VmRSS");
        const Generations generations(records.order(), kLocale);
        peakKb = std::max(peakKb, residentKb("VmHWM") - before);
        linked = 0;
        for (const Family& family : generations.families())
            linked += static_cast<std::size_t>(family.father.linked()) + family.mother.linked();
    }
    state.counters["linked_parents"] = static_cast<double>(linked);
    state.counters["peak_above_register_MB"] = static_cast<double>(peakKb) / 1024.0;
}
BENCHMARK_CAPTURE(BuildGenerations, CityPair, BookPairFolder::Register::Plain)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BuildGenerations, GeneratedCity, BookPairFolder::Register::Generations)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The generated county's families, and the record with the most ancestors among
// every 97th record.
struct GeneratedFamilies {
    GeneratedFamilies() : generations(pairOf(BookPairFolder::Register::Generations).records.order(), kLocale)
    {
        const Records& records = pairOf(BookPairFolder::Register::Generations).records;
        std::size_t most = 0;
        for (std::uint32_t i = 0; i < records.count(); i += 97) {
            const std::size_t ancestors = ancestorsOf(generations, records.at(i)).people.size();
            if (ancestors > most) {
                most = ancestors;
                shown = records.ref(i);
            }
        }
    }

    Generations generations;
    const BirthRecord* shown = nullptr;
};

void FamilyView(benchmark::State& state)
{
    static const GeneratedFamilies families;
    const Generations& generations = families.generations;
    const BirthRecord& shown = *families.shown;
    std::size_t people = 0;
    for (auto _ : state) {
        const Family* family = generations.familyOf(shown);
        benchmark::DoNotOptimize(family);
        benchmark::DoNotOptimize(generations.birthsToParentsOf(shown));
        people = 0;
        for (const Family* own : generations.familiesAsParent(shown))
            people += own->children.size();
        benchmark::DoNotOptimize(generations.sameNamesOtherFamilies(*family));
        people += ancestorsOf(generations, shown).people.size();
    }
    state.counters["people"] = static_cast<double>(people);
}
BENCHMARK(FamilyView)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace birth
