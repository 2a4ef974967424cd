/*
 * Keeps the export formats in one constant table and finds a row by id or by file suffix. Callers
 * get pointers and spans into that table, which lasts as long as the program, and start an export
 * through the row's `write`.
 */
#include "core/export/ExportFormats.h"

#include <algorithm>

#include "core/export/CsvWriter.h"
#include "core/export/GedcomWriter.h"

namespace birth {

namespace {

constexpr std::string_view kGedcomSuffixes[] = {"ged"};
constexpr std::string_view kCsvSuffixes[] = {"csv"};

// Gives writeCsv the signature the table needs; the CSV rows keep the records' order, so the
// collation goes unused.
ExportOutcome writeCsvFile(std::ostream& out, const RecordSequence& records, const ExportTexts& texts,
                           const Collation& /*collation*/, const ExportLinks* links,
                           const ExportProgress& progress)
{
    return writeCsv(out, records, texts, links, progress);
}

constexpr ExportFormat kFormats[] = {
    {"gedcom", "GEDCOM 5.5.1", kGedcomSuffixes, &writeGedcom},
    {"csv", "CSV", kCsvSuffixes, &writeCsvFile},
};

// Changes A to Z only, whatever the locale; other bytes must match exactly.
char asciiLower(char letter)
{
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

bool sameLetters(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, [](char x, char y) { return asciiLower(x) == asciiLower(y); });
}

} // namespace

std::span<const ExportFormat> exportFormats()
{
    return kFormats;
}

const ExportFormat* exportFormatById(std::string_view id)
{
    // The id is compared exactly, so "CSV" finds nothing.
    const auto row = std::ranges::find(kFormats, id, &ExportFormat::id);
    return row == std::end(kFormats) ? nullptr : row;
}

const ExportFormat* exportFormatForSuffix(std::string_view suffix)
{
    // "GED" matches "ged", but ".ged" does not, as texts of different length are never equal.
    const auto row = std::ranges::find_if(kFormats, [suffix](const ExportFormat& format) {
        return std::ranges::any_of(
            format.suffixes, [suffix](std::string_view claimed) { return sameLetters(claimed, suffix); });
    });
    return row == std::end(kFormats) ? nullptr : row;
}

} // namespace birth
