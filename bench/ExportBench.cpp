// Exporting every record of a book pair, in name order, against reading and splitting
// the same pair (LoadBench): GEDCOM should take at most 4 times as long, CSV at most
// 2 times, on the 65,535-line pair and on the million-line pair alike: one generation
// of the plain register, and the generations of the county make-books --generations
// writes, against reading and splitting its own books. The million-line
// exports also report their peak memory above the loaded register: at most 20 MB, as
// the file is written while it is made.
// The exports format on every core while the file is written, so they are timed by
// the clock, not by the CPU time of one thread.

#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <streambuf>
#include <string>

#include "EnglishTexts.h"
#include "LargestPair.h"
#include "core/export/CsvWriter.h"
#include "core/export/GedcomWriter.h"
#include "core/family/Generations.h"
#include "core/records/RecordParser.h"
#include "core/sorting/RecordSort.h"
#include "core/text/Collation.h"

namespace birth {
namespace {

const Collation& collation()
{
    static const Collation instance("en_US");
    return instance;
}

// The pair's records in name order, loaded once for every benchmark that takes them;
// the county's with their generations, as the window builds them once it shows.
struct LoadedPair {
    explicit LoadedPair(int lines, BookPairFolder::Register kind = BookPairFolder::Register::Plain)
        : folder(BookPairFolder::Encoding::Windows1252, lines, kind)
    {
        std::vector<BookText> books = folder.loadBooks();
        PickLists lists(collation());
        parseRecords(books, records, lists);
        sortRecords(records, SortOrder::Name, collation());
        if (kind == BookPairFolder::Register::Generations) {
            generations.emplace(records.order(), "en_US");
            links.emplace(ExportLinks{*generations, records});
        }
    }

    RecordSequence sequence() const { return records.order(); }

    BookPairFolder folder;
    Records records;
    std::optional<Generations> generations;
    std::optional<ExportLinks> links;
};

const LoadedPair& largestPair()
{
    static const LoadedPair pair(kLargestPairLines);
    return pair;
}

const LoadedPair& cityPair()
{
    static const LoadedPair pair(kCityPairLines);
    return pair;
}

// The county of generations, where about half the children become parents here.
const LoadedPair& generationsPair()
{
    static const LoadedPair pair(kLargestPairLines, BookPairFolder::Register::Generations);
    return pair;
}

const LoadedPair& generationsCity()
{
    static const LoadedPair pair(kCityPairLines, BookPairFolder::Register::Generations);
    return pair;
}

// Kibibytes of the process's resident memory: now ("VmRSS") or at its peak ("VmHWM"),
// from the status line "VmRSS:	  123456 kB".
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

// The peak measures only what follows: the kernel forgets the peak so far.
void resetPeakMemory()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

// Where the exports go: memory-backed storage where there is one. The books are read
// from the page cache, and the disk's writing back of each repetition's 45 MB, the same
// file truncated and written again, would otherwise be timed along with the export.
std::filesystem::path outputFolder()
{
    const std::filesystem::path memory = "/dev/shm";
    std::error_code error;
    return std::filesystem::is_directory(memory, error) ? memory : std::filesystem::temp_directory_path();
}

enum class Format { Gedcom, Csv };
// Each parent linked to their own birth, as --export does, or one generation (--no-links).
enum class Links { Generations, None };

void Export(benchmark::State& state, const LoadedPair& pair, Format format, Links linking = Links::None)
{
    const ExportLinks* links = linking == Links::Generations ? &*pair.links : nullptr;
    const ExportTexts texts = testexport::englishTexts();
    const std::filesystem::path file = outputFolder() / "export_bench.out";
    long peakAboveKb = 0;
    for (auto _ : state) {
        // Each repetition writes a new file, as an export to a new name does: freeing the
        // last one's pages, 45 MB of GEDCOM, is not the export's work.
        state.PauseTiming();
        std::filesystem::remove(file);
        resetPeakMemory();
        const long before = residentKb("VmRSS");
        state.ResumeTiming();
        {
            std::ofstream out(file, std::ios::binary);
            const ExportOutcome outcome = format == Format::Gedcom
                                              ? writeGedcom(out, pair.sequence(), texts, collation(), links)
                                              : writeCsv(out, pair.sequence(), texts, links);
            if (outcome != ExportOutcome::Written)
                state.SkipWithError("the export was not written");
        }
        state.PauseTiming();
        peakAboveKb = std::max(peakAboveKb, residentKb("VmHWM") - before);
        state.ResumeTiming();
    }
    std::filesystem::remove(file);
    state.counters["peak_above_register_MB"] = static_cast<double>(peakAboveKb) / 1024.0;
}

void BM_ExportGedcom(benchmark::State& state)
{
    Export(state, largestPair(), Format::Gedcom);
}
BENCHMARK(BM_ExportGedcom)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ExportCsv(benchmark::State& state)
{
    Export(state, largestPair(), Format::Csv);
}
BENCHMARK(BM_ExportCsv)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ExportGedcomCityPair(benchmark::State& state)
{
    Export(state, cityPair(), Format::Gedcom);
}
BENCHMARK(BM_ExportGedcomCityPair)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ExportCsvCityPair(benchmark::State& state)
{
    Export(state, cityPair(), Format::Csv);
}
BENCHMARK(BM_ExportCsvCityPair)->Unit(benchmark::kMillisecond)->UseRealTime();

// The generations' exports, against reading and splitting the same books.
void BM_ReadAndSplitGenerations(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(generationsPair().folder.loadBooks());
}
BENCHMARK(BM_ReadAndSplitGenerations)->Unit(benchmark::kMillisecond);

void BM_ReadAndSplitGenerationsCity(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(generationsCity().folder.loadBooks());
}
BENCHMARK(BM_ReadAndSplitGenerationsCity)->Unit(benchmark::kMillisecond);

void BM_ExportGedcomGenerations(benchmark::State& state)
{
    Export(state, generationsPair(), Format::Gedcom, Links::Generations);
}
BENCHMARK(BM_ExportGedcomGenerations)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ExportCsvGenerations(benchmark::State& state)
{
    Export(state, generationsPair(), Format::Csv, Links::Generations);
}
BENCHMARK(BM_ExportCsvGenerations)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ExportGedcomGenerationsCity(benchmark::State& state)
{
    Export(state, generationsCity(), Format::Gedcom, Links::Generations);
}
BENCHMARK(BM_ExportGedcomGenerationsCity)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ExportCsvGenerationsCity(benchmark::State& state)
{
    Export(state, generationsCity(), Format::Csv, Links::Generations);
}
BENCHMARK(BM_ExportCsvGenerationsCity)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace birth
