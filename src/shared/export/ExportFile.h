#pragma once
// Writes an export to a file named by the user: the format from the file's type, the
// records through a temporary file beside it that takes the file's name only when
// complete, so that a cancelled or failed export leaves nothing behind.
//   "births.ged" -> GEDCOM   "births.CSV" -> CSV   "births.txt" -> none

#include <QString>
#include <optional>

#include "core/export/ExportTexts.h"

namespace birth {

class Collation;

enum class ExportFormat { Gedcom, Csv };

std::optional<ExportFormat> exportFormatFor(const QString& path);

// Whether `path` is one of the books of `folder`, which an export must never replace.
bool isBookOf(const QString& path, const QString& folder);

struct SaveResult {
    ExportOutcome outcome = ExportOutcome::Written;
    QString error; // why the file could not be written
};

SaveResult saveExport(const QString& path, ExportFormat format, const RecordSequence& records,
                      const ExportTexts& texts, const Collation& collation,
                      const ExportProgress& progress = {});

} // namespace birth
