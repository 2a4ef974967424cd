#pragma once
// birth-records --report [--format text|csv] [FOLDER]: the register overview of the
// folder's books and their lines to check, printed to standard output as a report to
// read or as CSV, without a window.
//   0  printed
//   1  a book could not be read, or the report could not be written whole; one line
//      on standard error says which

#include <QString>

#include "app/CommandLine.h"

namespace birth {

// `folder` is absolute; the report goes to the file `output` is open on (standard
// output). Returns the exit status.
int printReport(ReportFormat format, const QString& folder, int output);

} // namespace birth
