// make-books: writes a deterministic pair of sample book files, "velmoras.vlm" (book 1) and
// "velmora2.vlm" (book 2), for trying out and measuring the browser.
//
//   make-books <output-dir> [--lines N] [--utf8] [--generations] [--plant-faults]
//   make-books --help

#include "LineFormat.h"
#include "PageLayout.h"
#include "PlantedFaults.h"
#include "Population.h"
#include "Random.h"
#include "Register.h"
#include "Transcription.h"
#include "TruthFile.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

namespace {

using namespace birth::sample;

constexpr int kSampleLines = 3500;
constexpr int kMaxLines = 1'000'000;
constexpr std::uint64_t kSeed = 0x5EED'1871'1899'0001ULL;
constexpr int kBook1Percent = 55;

constexpr std::string_view kUsage =
    "usage: make-books <output-dir> [--lines N] [--utf8] [--generations] [--plant-faults]\n";

struct Options {
    std::filesystem::path outputDir;
    int lines = kSampleLines;
    bool utf8 = false;        // the same entries, accented names and all, written in UTF-8
    bool generations = false; // a population over 150 years, with its truth file
    bool plantFaults = false; // faults for a check to find, with their list
    bool help = false;
};

std::optional<int> parseCount(std::string_view text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value < 2 || value > kMaxLines)
        return std::nullopt;
    return value;
}

std::optional<Options> parseOptions(int argc, char** argv)
{
    Options options;
    bool haveDir = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--lines" && i + 1 < argc) {
            const auto count = parseCount(argv[++i]);
            if (!count)
                return std::nullopt;
            options.lines = *count;
        } else if (arg == "--utf8") {
            options.utf8 = true;
        } else if (arg == "--generations") {
            options.generations = true;
        } else if (arg == "--plant-faults") {
            options.plantFaults = true;
        } else if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (!haveDir && !arg.starts_with("-")) {
            options.outputDir = arg;
            haveDir = true;
        } else {
            return std::nullopt;
        }
    }
    return haveDir || options.help ? std::optional(options) : std::nullopt;
}

void printHelp()
{
    std::cout << kUsage << "\n"
              << "Writes a deterministic pair of sample books, velmoras.vlm (book 1) and velmora2.vlm\n"
              << "(book 2), into <output-dir>; the same arguments give the same bytes on every machine.\n\n"
              << "  --lines N   N lines in all, from 2 to " << kMaxLines << ", " << kBook1Percent
              << "% of them in book 1 (default " << kSampleLines << ")\n"
              << "  --utf8      the same entries in UTF-8 instead of Windows-1252\n"
              << "  --generations  births of 1750 to 1899 whose children marry and have children\n"
              << "              here, with " << kTruthFileName << " saying whose child each is\n"
              << "  --plant-faults  duplicates, impossible dates, skipped pages and sexes the first\n"
              << "              name contradicts, listed in " << kPlantedFaultsFileName << "\n"
              << "  --help      this text\n\n"
              << "Page and line numbers keep to the three digits of their fields for any N: a large\n"
              << "book gets more lines a page, about one 960th of its lines, and never a page 1000.\n";
}

// The pools' accented letters all lie in Latin-1, where Windows-1252 and Unicode agree,
// so each takes the two UTF-8 bytes of the code point of its byte.
std::string latin1ToUtf8(const std::string& line)
{
    std::string utf8;
    utf8.reserve(line.size() + line.size() / 8);
    for (const char c : line) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            utf8 += c;
        } else {
            utf8 += static_cast<char>(0xC0 | byte >> 6);
            utf8 += static_cast<char>(0x80 | (byte & 0x3F));
        }
    }
    return utf8;
}

bool writeBook(const std::filesystem::path& path, Transcriber& transcriber, int first, int end, bool utf8,
               PlantedFaults* faults)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    for (int index = first; index < end && file; ++index) {
        std::vector<std::string> fields = transcriber.fields(index);
        if (faults)
            faults->plant(index, fields);
        const std::string line = bookLine(fields);
        file << (utf8 ? latin1ToUtf8(line) : line);
    }
    file.close();
    if (!file)
        std::cerr << "make-books: cannot write " << path.string() << '\n';
    return static_cast<bool>(file);
}

// A file beside the books, written by `write`.
template <class Write> bool writeListFile(const std::filesystem::path& path, Write write)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    write(file);
    file.close();
    if (!file)
        std::cerr << "make-books: cannot write " << path.string() << '\n';
    return static_cast<bool>(file);
}

bool writeTruthFile(const std::filesystem::path& path, const Population& population,
                    std::span<const Position> positions, const PlantedFaults* planted)
{
    const std::vector<Parentage> parentage =
        planted ? withRepeats(population.parentage, planted->repeats()) : population.parentage;
    return writeListFile(path, [&](std::ostream& out) { writeTruth(out, parentage, positions); });
}

} // namespace

int main(int argc, char** argv)
{
    const auto options = parseOptions(argc, argv);
    if (!options) {
        std::cerr << kUsage << "make-books --help tells more.\n";
        return 2;
    }
    if (options->help) {
        printHelp();
        return 0;
    }
    std::error_code error;
    std::filesystem::create_directories(options->outputDir, error);

    Random random(kSeed);
    const Population population = options->generations ? makePopulation(random, options->lines)
                                                       : Population{makeRegister(random, options->lines), {}};
    const Register& reg = population.reg;
    const int book1Lines = (options->lines * kBook1Percent + 50) / 100;

    std::vector<Position> positions = layOutBook(random, 1, book1Lines);
    const std::vector<Position> book2 = layOutBook(random, 2, options->lines - book1Lines);
    positions.insert(positions.end(), book2.begin(), book2.end());

    // Planted with numbers of their own, so that the entries are those written without them.
    std::optional<PlantedFaults> faults;
    if (options->plantFaults)
        faults.emplace(reg, positions, kSeed ^ 0xFA017ULL);
    PlantedFaults* planted = faults ? &*faults : nullptr;

    Transcriber transcriber(reg, positions, random);
    const bool written =
        writeBook(options->outputDir / "velmoras.vlm", transcriber, 0, book1Lines, options->utf8, planted) &&
        writeBook(options->outputDir / "velmora2.vlm", transcriber, book1Lines, options->lines, options->utf8,
                  planted) &&
        (!planted || writeListFile(options->outputDir / kPlantedFaultsFileName,
                                   [&](std::ostream& out) { planted->write(out); })) &&
        (!options->generations ||
         writeTruthFile(options->outputDir / kTruthFileName, population, positions, planted));
    return written ? 0 : 1;
}
