/*
 * Turns record values into the translated or locale-formatted strings the window shows. The
 * strings are looked up at each call, so they follow the translator installed at that moment.
 */
#include "shared/text/DisplayText.h"

#include <QCoreApplication>

namespace birth {

namespace {

// The translation context of these texts.
struct DisplayText {
    Q_DECLARE_TR_FUNCTIONS(DisplayText)
};

QString counterNumber(const QLocale& locale, std::int64_t value)
{
    // Pads but never cuts: 3456 in an English locale becomes "3,456" with one space before it,
    // while 1234567 keeps its nine characters.
    return locale.toString(static_cast<qlonglong>(value)).rightJustified(6, QLatin1Char(' '));
}

} // namespace

QString registerTitle()
{
    return QCoreApplication::translate("birth::MainWindow", "Quorvel County Birth Records - Elvandria");
}

MonthNames localeMonthNames(const QLocale& locale)
{
    MonthNames names;
    for (int month = 1; month <= 12; ++month)
        names[month - 1] = locale.monthName(month, QLocale::LongFormat).toStdU16String();
    return names;
}

QString recordCounterText(const QLocale& locale, std::int64_t index, std::int64_t count)
{
    // Index counts from zero, hence the + 1. Both numbers go into one arg call, so neither is
    // scanned for place markers.
    return DisplayText::tr("Record # %1 of %2")
        .arg(counterNumber(locale, index + 1), counterNumber(locale, count));
}

QString sexText(const QString& stored)
{
    // Case-sensitive, so "f" or an empty text comes back unchanged.
    if (stored.startsWith(QLatin1Char('F')))
        return DisplayText::tr("Female");
    if (stored.startsWith(QLatin1Char('M')))
        return DisplayText::tr("Male");
    return stored;
}

BirthDateWords birthDateWords()
{
    return {DisplayText::tr("n/a").toStdU16String(), DisplayText::tr("Unknown").toStdU16String()};
}

QString shownBirthDate(const KeptBirthDate& kept, const MonthNames& months)
{
    return QString::fromStdU16String(birthDateText(readBirthDate(kept, months), birthDateWords()));
}

} // namespace birth
