#pragma once
// Writes an export to a file named by the user, in the format chosen (ExportFormats.h):
// the records through a temporary file beside it that takes the file's name only when
// complete, so that a cancelled or failed export leaves nothing behind. Where it may
// write is judged first (ExportTarget.h).
// The format a file's type chooses when none is named:
//   "births.ged" -> GEDCOM   "births.CSV" -> CSV   "births.txt" -> none

#include <QString>
#include <system_error>

#include "core/export/ExportFormats.h"
#include "core/export/ExportTarget.h"
#include "core/export/ExportTexts.h"

namespace birth {

class Collation;

// nullptr when the file's type is no format's.
const ExportFormat* exportFormatFor(const QString& path);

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
// `links` null for one generation.
SaveResult saveExport(const ExportTarget& target, const ExportFormat& format, const RecordSequence& records,
                      const ExportTexts& texts, const Collation& collation, const ExportLinks* links,
                      const ExportProgress& progress = {});

} // namespace birth
