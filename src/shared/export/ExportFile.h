#pragma once
// Writes an export to a file named by the user: the format from the file's type, the
// records through a temporary file beside it that takes the file's name only when
// complete, so that a cancelled or failed export leaves nothing behind. Where it may
// write is judged first (ExportTarget.h).
//   "births.ged" -> GEDCOM   "births.CSV" -> CSV   "births.txt" -> none

#include <QString>
#include <optional>
#include <system_error>

#include "core/export/ExportTarget.h"
#include "core/export/ExportTexts.h"

namespace birth {

class Collation;

enum class ExportFormat { Gedcom, Csv };

std::optional<ExportFormat> exportFormatFor(const QString& path);

// What a refused target is, to follow "is": "a book", "a named pipe", "a device", "a socket".
QString refusedTargetText(TargetKind kind);

// The system's reason, in the words of Qt's own file errors: "No space left on device".
QString fileErrorText(std::error_code error);

struct SaveResult {
    ExportOutcome outcome = ExportOutcome::Written;
    QString error; // why the file could not be written
};

// `target` is not refused; an Unusable one fails as its writing would. Where memory
// runs out, or a thread the writing needs will not start even on the second try
// (OneThreadFallback.h), it fails with lackOfResourcesText() (BookFailureText.h).
SaveResult saveExport(const ExportTarget& target, ExportFormat format, const RecordSequence& records,
                      const ExportTexts& texts, const Collation& collation,
                      const ExportProgress& progress = {});

} // namespace birth
