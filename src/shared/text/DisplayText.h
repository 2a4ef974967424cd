#pragma once
// Record values as the window shows them.

#include <QLocale>
#include <QString>
#include <cstdint>
#include <string_view>

#include "core/records/Conversions.h"

namespace birth {

// "Quorvel County Birth Records - Elvandria": the window's title before the range of
// years, and the title of what is exported from it.
QString registerTitle();

// "Record # %1 of %2": both numbers grouped by the locale, right-aligned in six.
//   (0, 3456) -> "Record #      1 of  3,456"   (0, 12345) -> "Record #      1 of 12,345"
QString recordCounterText(const QLocale& locale, std::int64_t index, std::int64_t count);

// The long month names of `locale`, January first.
MonthNames localeMonthNames(const QLocale& locale);

// "Female" for a Sex beginning with "F", "Male" for "M", else the stored text as it is.
QString sexText(const QString& stored);

// The words for a birth date that is no date: "n/a" when none is stored, "Unknown".
BirthDateWords birthDateWords();

// A stored birth date as the window shows it: "March 07 1896", "March 07 18--", "n/a",
// "Unknown *".
QString shownBirthDate(const KeptBirthDate& kept, const MonthNames& months);

} // namespace birth
