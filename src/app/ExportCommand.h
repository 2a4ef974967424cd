#pragma once
// birth-records --export FILE [FOLDER]: every record of the folder's books, in name
// order, written to FILE in a format of ExportFormats.h, without a window; with
// `links`, each parent linked to their own birth (Generations.h), else one generation.
//   0  written; with `verbose`, "Exported 9,724 records to births.ged" on standard error
//   1  a book could not be read, FILE is a book or no regular file, or FILE could not be written;
//      one line on standard error says which

#include <QString>

#include "core/export/ExportFormats.h"
#include "shared/files/RegisterDetails.h"

namespace birth {

// `folder` is absolute. Returns the exit status.
int exportFolder(const QString& file, const ExportFormat& format, const QString& folder,
                 const RegisterDetails& details, bool links, bool verbose);

} // namespace birth
