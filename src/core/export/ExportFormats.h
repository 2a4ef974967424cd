#pragma once
// The formats an export writes, one row each: what the command line calls it, its
// proper name, the file types that choose it and the function that writes it. The
// window and the command line read their choices, filters and texts from here, so a
// new format is a row and its writer (and the words the window shows for it).
//   exportFormatById("csv")        -> the CSV row
//   exportFormatForSuffix("GED")   -> the GEDCOM row, the first to claim .ged

#include <array>
#include <ostream>
#include <span>
#include <string_view>

#include "core/export/ExportLinks.h"
#include "core/export/ExportTexts.h"

namespace birth {

class Collation;

// `links` null for one generation.
using ExportWriter = ExportOutcome (*)(std::ostream& out, const RecordSequence& records,
                                       const ExportTexts& texts, const Collation& collation,
                                       const ExportLinks* links, const ExportProgress& progress);

struct ExportFormat {
    std::string_view id;   // "gedcom": for --format, and to key the words shown for it
    std::string_view name; // "GEDCOM 5.5.1"
    // Without the dot; the first is the one a new file gets.
    std::span<const std::string_view> suffixes;
    ExportWriter write;
};

// In the order the window offers them; the first is the one chosen when nothing else is.
std::span<const ExportFormat> exportFormats();

// nullptr when no row has this id.
const ExportFormat* exportFormatById(std::string_view id);

// The first row to claim `suffix` (without the dot, in any case); nullptr when none does.
const ExportFormat* exportFormatForSuffix(std::string_view suffix);

} // namespace birth
