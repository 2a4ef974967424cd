#pragma once
// The words of what leaves the window, in the user's language: the texts an export
// writes beside the values (ExportTexts) and the one-line citation of a record.

#include <QLocale>
#include <QString>

#include "core/export/ExportTexts.h"

namespace birth {

class BirthRecord;

ExportTexts exportTexts(const QLocale& locale);

// "Quorvel County Birth Records - Elvandria, Book 2, page 001, line 14: birth of Anna
// de Witt, 8 June 1898."; the date as far as it is known, and without it when none is.
QString citationText(const BirthRecord& record, const MonthNames& months);

} // namespace birth
