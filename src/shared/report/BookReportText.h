#pragma once
// The Book Report as text: first what a user must hear of at once (bookWarnings),
// then for each book of the folder its file, encoding, size, lines, records and
// birth years, then the lines to look at again, kind by kind, each with its number
// and its text as the file holds it.
//
//   velmoras.vlm: 1 of its 1,925 lines is not a record.
//
//   Book 1: /home/ann/registers/velmoras.vlm
//   Encoding: UTF-8
//   Size: 412,345 bytes
//   ...
//   Lines of fewer or more than 16 fields: 1
//     Line 17 (3 fields): 001,17,Smith

#include <QLocale>
#include <QString>
#include <QStringList>

#include "core/overview/LinesToCheck.h"
#include "core/records/BookReport.h"

namespace birth {

QString bookReportText(const BookReport& report, const QLocale& locale);

// What the Book Report ends with: the lines to check of the whole register, each kind
// with its count and its first kListedLines lines, each line with its book, page, line,
// text and why; while `checks` is none, that they are being counted.
//   Lines to check
//   Likely duplicates: 1
//     Book 1, page 003, line 12: Hale, Ann; F; March 07 1880; Hale, Tom; Hale, May
//       The same child as book 1, page 002, line 4
QString bookReportChecksText(const LinesToCheck* checks, const QLocale& locale);

// One sentence for each book read that has lines of another number of fields than a
// record, or that was cut short while it was read; none for a book without either.
//   "velmoras.vlm: 3 of its 1,925 lines are not records."
//   "velmora2.vlm was cut short while it was read: 1,000 of its 2,000 bytes were read."
QStringList bookWarnings(const BookReport& report, const QLocale& locale);

} // namespace birth
