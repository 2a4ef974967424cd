#pragma once
// Records as a CSV file for spreadsheets (RFC 4180): UTF-8 behind a byte-order mark,
// so that spreadsheets read it as UTF-8, and CR LF after every row. A header row of
// the window's captions without their colons, then a row per record with its values
// as the window shows them, and last the birth date in ISO 8601.
//   Book,Page,Line No,Last Name,…,Notes,Birth date (ISO 8601)
//   2,001,14,de Witt,Anna,Female,…,"Born at home, twins",1898-06-08
// Values go in quotes as appendCsvField (CsvField.h) puts them.

#include <ostream>

#include "core/export/ExportTexts.h"

namespace birth {

// The rows are put into text on every core and written in their order
// (exportInChunks); `progress` is told by whichever thread writes, one call at a time.
ExportOutcome writeCsv(std::ostream& out, const RecordSequence& records, const ExportTexts& texts,
                       const ExportProgress& progress = {});

} // namespace birth
