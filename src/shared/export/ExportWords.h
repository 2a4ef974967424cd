#pragma once
// The words of what leaves the window, in the user's language: the texts an export
// writes beside the values (ExportTexts) and the one-line citation of a record.

#include <QLocale>
#include <QString>
#include <cstddef>

#include "core/export/ExportTexts.h"
#include "shared/files/RegisterDetails.h"

namespace birth {

class BirthRecord;

// The register named as `details` give it (RegisterDetails.h).
ExportTexts exportTexts(const QLocale& locale, const RegisterDetails& details = {});

// "Quorvel County Birth Records - Elvandria, Book 2, page 001, line 14: birth of Anna
// de Witt, 8 June 1898." with the register's `title` first; the date as far as it is
// known, and without it when none is.
QString citationText(const BirthRecord& record, const MonthNames& months, const QString& title);

// What an export wrote, in a line: "Exported 9,724 records to births.ged", the number
// grouped by `locale`, the file at `path` (FileNames.h) named without its folder.
QString exportedText(const QLocale& locale, std::size_t count, const QString& path);

} // namespace birth
