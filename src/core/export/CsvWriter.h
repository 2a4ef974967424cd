#pragma once
// Records as a CSV file for spreadsheets (RFC 4180): UTF-8 behind a byte-order mark,
// so that spreadsheets read it as UTF-8, and CR LF after every row. A header row of
// the window's captions without their colons, then a row per record with its values
// as the window shows them, and last the birth date in ISO 8601.
//   Book,Page,Line No,Last Name,…,Notes,Birth date (ISO 8601)
//   2,001,14,de Witt,Anna,Female,…,"Born at home, twins",1898-06-08
// Values go in quotes as appendCsvField (CsvField.h) puts them.

#include <ostream>

#include "core/export/ExportLinks.h"
#include "core/export/ExportTexts.h"

namespace birth {

// With generations (`links` not null) two columns follow: where the father's and the
// mother's own birth records stand, when the generations link them.
//   …,Birth date (ISO 8601),Father's own record,Mother's own record
//   …,1898-06-08,"Book 1, page 003, line 7",
// The rows are put into text on every core and written in their order
// (exportInChunks); `progress` is told by whichever thread writes, one call at a time.
ExportOutcome writeCsv(std::ostream& out, const RecordSequence& records, const ExportTexts& texts,
                       const ExportLinks* links = nullptr, const ExportProgress& progress = {});

} // namespace birth
