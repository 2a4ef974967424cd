/*
 * Turns a line to check into words for the user, translated as they are asked for. One function
 * names a kind from a table indexed by the enumerator, and the other picks a sentence by kind and
 * fills it with the line's counts, the register's span of years or the place of another record.
 * Texts taken from records are decoded with the encoding of their own record.
 */
#include "ui/overview/CheckTexts.h"

#include <array>

#include "core/records/BirthRecord.h"
#include "shared/text/RecordText.h"

namespace birth {

namespace {

// Indexed by the value of CheckKind, so the names have to stand in the order of its enumerators.
// The macro only marks the texts for translation; kindName translates them when it is called.
const std::array<const char*, kCheckKindCount> kKindNames = {
    QT_TRANSLATE_NOOP("birth::CheckTexts", "Likely duplicates"),
    QT_TRANSLATE_NOOP("birth::CheckTexts", "Birth dates that cannot be"),
    QT_TRANSLATE_NOOP("birth::CheckTexts", "Registered before the birth"),
    QT_TRANSLATE_NOOP("birth::CheckTexts", "Registered late"),
    QT_TRANSLATE_NOOP("birth::CheckTexts", "Sex against the first name"),
    QT_TRANSLATE_NOOP("birth::CheckTexts", "Sex in an unusual form"),
    QT_TRANSLATE_NOOP("birth::CheckTexts", "Mother younger than 14"),
    QT_TRANSLATE_NOOP("birth::CheckTexts", "Mother older than 55"),
    QT_TRANSLATE_NOOP("birth::CheckTexts", "Father younger than 14"),
};

QString placeOf(const BirthRecord& record)
{
    // One arg call fills all three places at once, so a "%1" inside a record's own text stays as
    // it is.
    return CheckTexts::tr("book %1, page %2, line %3")
        .arg(fromRecordText(record.book(), record.encoding()),
             fromRecordText(record.page(), record.encoding()),
             fromRecordText(record.line(), record.encoding()));
}

} // namespace

QString CheckTexts::kindName(CheckKind kind)
{
    return tr(kKindNames[static_cast<std::size_t>(kind)]);
}

QString CheckTexts::reasonOf(const LineToCheck& line, const LinesToCheck& checks)
{
    switch (line.kind) {
    case CheckKind::LikelyDuplicate:
        return line.other ? tr("The same child as %1").arg(placeOf(*line.other)) : tr("The same child twice");
    case CheckKind::ImpossibleBirthDate:
        return line.dateFault == DateFault::DayNotInMonth ? tr("The month has no such day")
                                                          : tr("Outside the register's years %1 to %2")
                                                                .arg(checks.firstSpanYear)
                                                                .arg(checks.lastSpanYear);
    case CheckKind::RegisteredBeforeBirth:
        return tr("Registered before the birth");
    case CheckKind::RegisteredLate:
        // The L in %L1 groups digits as the locale does.
        return tr("Registered %L1 years after the birth").arg(line.count);
    case CheckKind::SexAgainstFirstName:
        // With usualCount 480 and count 500 this reads "480 of the 500 entries".
        return tr("%L1 of the %L2 entries of this first name have the other sex")
            .arg(line.usualCount)
            .arg(line.count);
    case CheckKind::UnusualSexForm:
        return tr("A form only %L1 entries of the register use").arg(line.count);
    case CheckKind::YoungMother:
    case CheckKind::OldMother:
        return tr("Mother %L1 years old at the birth; her own birth: %2")
            .arg(line.count)
            .arg(line.other ? placeOf(*line.other) : QString());
    case CheckKind::YoungFather:
        return tr("Father %L1 years old at the birth; his own birth: %2")
            .arg(line.count)
            .arg(line.other ? placeOf(*line.other) : QString());
    }
    return {};
}

} // namespace birth
