#pragma once
// The Book Report as text: for each book of the folder its file, encoding, size,
// lines, records and birth years, then the lines to look at again, kind by kind,
// each with its number and its text as the file holds it.
//
//   Book 1: /home/ann/registers/velmoras.vlm
//   Encoding: UTF-8
//   Size: 412,345 bytes
//   ...
//   Lines of fewer or more than 16 fields: 1
//     Line 17 (3 fields): 001,17,Smith

#include <QLocale>
#include <QString>

#include "core/records/BookReport.h"

namespace birth {

QString bookReportText(const BookReport& report, const QLocale& locale);

} // namespace birth
