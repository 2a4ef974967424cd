#pragma once
// The register overview and its lines to check as a report to read, or as CSV: for
// the whole register the births per year and per decade, the places, residences and
// surnames most often written; for each book its births per decade and its pages;
// then the lines to check.
//
//   Register overview: /home/ann/registers
//   Entries: 3,500
//
//   All books
//   Births per year:
//     1871: 120
//     1872: 0
//   Years without an entry: 1872
//   Entries without a readable year: 12
//   Births per decade:
//     Decade    Entries    Boys   Girls   Sex not written
//     1870s       1,204     611     590                 3
//   ...
//   Book 1
//   Pages: 56, the median page with 32 lines
//   Pages skipped: 5 to 6, before page 007, line 1
//   ...
//   Lines to check
//   Likely duplicates: 1
//   ...
//
// The CSV holds one table after another, each with its header row, an empty line
// between them; the book column says "All" for the whole register.
//   Book,Year,Entries
//   All,1871,120

#include <QLocale>
#include <QString>
#include <string>

#include "core/overview/LinesToCheck.h"
#include "core/overview/RegisterOverview.h"

namespace birth {

QString registerOverviewText(const QString& folder, const RegisterOverview& overview,
                             const LinesToCheck& checks, const QLocale& locale);
// UTF-8 behind a byte-order mark, CR LF after every row.
std::string registerOverviewCsv(const RegisterOverview& overview, const LinesToCheck& checks,
                                const QLocale& locale);

} // namespace birth
