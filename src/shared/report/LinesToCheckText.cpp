/*
 * Turns the findings of a LinesToCheck into words, either as the indented section of a report or
 * as CSV rows. Both build on the same parts: the name of the kind, the place of the entry, its
 * fields and the reason it is listed. Field text is decoded with the encoding of its own record
 * before it goes into a translated sentence. A finding's `record` is dereferenced without a test,
 * so it has to be set; `other` may be null, and then a shorter sentence is chosen.
 */
#include "shared/report/LinesToCheckText.h"

#include <QCoreApplication>
#include <array>

#include "core/export/CsvField.h"
#include "core/records/BirthRecord.h"
#include "shared/text/DisplayText.h"
#include "shared/text/RecordText.h"

namespace birth {

namespace {

// The translation context of these texts.
struct LinesToCheckText {
    Q_DECLARE_TR_FUNCTIONS(LinesToCheckText)
};

// Indexed by the numeric value of CheckKind, so the order has to be that of the enum: a swapped
// pair would still compile and put the wrong heading over the lines. The macro only marks the
// texts for translation; checkKindName looks them up when it is called, so the context string here
// has to match the one in Q_DECLARE_TR_FUNCTIONS.
constexpr std::array<const char*, kCheckKindCount> kKindNames{
    QT_TRANSLATE_NOOP("LinesToCheckText", "Likely duplicates"),
    QT_TRANSLATE_NOOP("LinesToCheckText", "Birth dates that cannot be"),
    QT_TRANSLATE_NOOP("LinesToCheckText", "Registered before the birth"),
    QT_TRANSLATE_NOOP("LinesToCheckText", "Registered years after the birth"),
    QT_TRANSLATE_NOOP("LinesToCheckText", "Sex against the first name"),
    QT_TRANSLATE_NOOP("LinesToCheckText", "Sex in a form the register does not otherwise use"),
    QT_TRANSLATE_NOOP("LinesToCheckText", "Mother younger than 14"),
    QT_TRANSLATE_NOOP("LinesToCheckText", "Mother older than 55"),
    QT_TRANSLATE_NOOP("LinesToCheckText", "Father younger than 14"),
};

QString fieldOf(const BirthRecord& record, std::string_view text)
{
    return fromRecordText(text, record.encoding());
}

// The kinds that linesToCheckSection reports as not checked while `parentAgesChecked` is false. A
// further kind that rests on a parent's age has to be added here, or it would read as "none"
// before it was checked.
bool isParentAge(CheckKind kind)
{
    return kind == CheckKind::YoungMother || kind == CheckKind::OldMother || kind == CheckKind::YoungFather;
}

// For these kinds `line.count` is an age in years, not a number of entries. With `other` set, the
// sentence also says where the parent's own birth stands.
QString parentAge(const LineToCheck& line, const QLocale& locale)
{
    const QString age = locale.toString(line.count);
    const bool mother = line.kind != CheckKind::YoungFather;
    if (!line.other)
        return mother ? LinesToCheckText::tr("The mother was %1 years old at the birth").arg(age)
                      : LinesToCheckText::tr("The father was %1 years old at the birth").arg(age);
    return mother ? LinesToCheckText::tr("The mother, born at %1, was %2 years old at the birth")
                        .arg(placeInSentence(*line.other), age)
                  : LinesToCheckText::tr("The father, born at %1, was %2 years old at the birth")
                        .arg(placeInSentence(*line.other), age);
}

} // namespace

QString checkKindName(CheckKind kind)
{
    return LinesToCheckText::tr(kKindNames[static_cast<std::size_t>(kind)]);
}

QString placeOf(const BirthRecord& record)
{
    // One call with all three values fills the places in a single pass. With chained calls, a "%2"
    // inside the text of a book field would be taken for the next place to fill.
    return LinesToCheckText::tr("Book %1, page %2, line %3")
        .arg(fieldOf(record, record.book()), fieldOf(record, record.page()), fieldOf(record, record.line()));
}

QString placeInSentence(const BirthRecord& record)
{
    return LinesToCheckText::tr("book %1, page %2, line %3")
        .arg(fieldOf(record, record.book()), fieldOf(record, record.page()), fieldOf(record, record.line()));
}

QString entryText(const BirthRecord& record, const MonthNames& months)
{
    QStringList parts;
    // The comma belongs to the first name: without one the entry starts with "Hale", not "Hale, ".
    const QString name =
        record.firstName().empty()
            ? fieldOf(record, record.lastName())
            : fieldOf(record, record.lastName()) % QStringLiteral(", ") % fieldOf(record, record.firstName());
    // The sex as written: a form the register does not otherwise use shows as it is.
    for (const QString& part :
         {name, fieldOf(record, record.sex()), shownBirthDate(record.keptBirthDate(), months),
          fieldOf(record, record.father()), fieldOf(record, record.mother()),
          fieldOf(record, record.recordDate())})
        if (!part.trimmed().isEmpty())
            parts.append(part);
    return parts.join(QStringLiteral("; "));
}

// What `count` means depends on the kind: years for RegisteredLate, entries for the two kinds
// about the sex, an age for the parents.
QString reasonOf(const LineToCheck& line, const LinesToCheck& checks, const QLocale& locale)
{
    switch (line.kind) {
    case CheckKind::LikelyDuplicate:
        return line.other ? LinesToCheckText::tr("The same child as %1").arg(placeInSentence(*line.other))
                          : LinesToCheckText::tr("The same child as another entry");
    case CheckKind::ImpossibleBirthDate:
        // Any fault other than DayNotInMonth is worded as a year outside the span. The years go
        // through QString::number, as the locale could write 1871 as "1,871".
        return line.dateFault == DateFault::DayNotInMonth
                   ? LinesToCheckText::tr("The month has no such day")
                   : LinesToCheckText::tr("Outside the register's years, %1 to %2")
                         .arg(QString::number(checks.firstSpanYear), QString::number(checks.lastSpanYear));
    case CheckKind::RegisteredBeforeBirth:
        return LinesToCheckText::tr("Registered before the birth");
    case CheckKind::RegisteredLate:
        return LinesToCheckText::tr("Registered %1 years after the birth").arg(locale.toString(line.count));
    case CheckKind::SexAgainstFirstName:
        // `usualCount` is the part and `count` the whole: 48 and 50 give "48 of the 50 entries".
        return LinesToCheckText::tr("%1 of the %2 entries of this first name have the other sex")
            .arg(locale.toString(line.usualCount), locale.toString(line.count));
    case CheckKind::UnusualSexForm:
        // The count includes the line itself, so 1 means that no other entry has this form.
        return line.count == 1 ? LinesToCheckText::tr("No other entry writes the sex so")
                               : LinesToCheckText::tr("Only %1 entries write the sex so")
                                     .arg(locale.toString(line.count));
    case CheckKind::YoungMother:
    case CheckKind::OldMother:
    case CheckKind::YoungFather:
        return parentAge(line, locale);
    }
    // Reached only by a value that is none of the kinds above; the switch has no default, so
    // compilers can warn of a kind left out.
    return {};
}

QStringList linesToCheckSection(const LinesToCheck& checks, const QLocale& locale, std::size_t mostListed)
{
    const MonthNames months = localeMonthNames(locale);
    QStringList lines;
    for (std::size_t kind = 0; kind < kCheckKindCount; ++kind) {
        const auto checkKind = static_cast<CheckKind>(kind);
        const std::uint32_t count = checks.count(checkKind);
        // Tested before the count, because a count of 0 would otherwise be shown as "none" for a
        // check that has not been made.
        if (isParentAge(checkKind) && !checks.parentAgesChecked) {
            lines.append(
                LinesToCheckText::tr("%1: not checked, as the parents' own births are not linked yet")
                    .arg(checkKindName(checkKind)));
            continue;
        }
        if (count == 0) {
            lines.append(LinesToCheckText::tr("%1: none").arg(checkKindName(checkKind)));
            continue;
        }
        lines.append(count > mostListed ? LinesToCheckText::tr("%1: %2, the first %3 listed")
                                              .arg(checkKindName(checkKind), locale.toString(count),
                                                   locale.toString(static_cast<qulonglong>(mostListed)))
                                        : LinesToCheckText::tr("%1: %2").arg(checkKindName(checkKind),
                                                                             locale.toString(count)));
        std::size_t listed = 0;
        for (const LineToCheck& line : checks.lines) {
            if (line.kind != checkKind || listed++ == mostListed)
                continue;
            lines.append(QStringLiteral("  ") % placeOf(*line.record) % QStringLiteral(": ") %
                         entryText(*line.record, months));
            lines.append(QStringLiteral("    ") % reasonOf(line, checks, locale));
        }
    }
    return lines;
}

// Rows follow the order of `checks.lines` and are not grouped by kind as in the section; a kind
// without findings leaves no row. The text starts without a byte-order mark because
// registerOverviewCsv appends it behind tables that already begin with one.
std::string linesToCheckCsv(const LinesToCheck& checks, const QLocale& locale)
{
    const MonthNames months = localeMonthNames(locale);
    TextBuffer csv;
    const QStringList header{LinesToCheckText::tr("Kind"), LinesToCheckText::tr("Book"),
                             LinesToCheckText::tr("Page"), LinesToCheckText::tr("Line"),
                             LinesToCheckText::tr("Text"), LinesToCheckText::tr("Why")};
    for (qsizetype column = 0; column < header.size(); ++column)
        appendCsvField(csv, header[column].toUtf8().toStdString(), column == 0);
    csv.append("\r\n");
    for (const LineToCheck& line : checks.lines) {
        const BirthRecord& record = *line.record;
        // The last argument marks the first field of a row, as `column == 0` does for the header.
        appendCsvField(csv, checkKindName(line.kind).toUtf8().toStdString(), true);
        for (const QString& value :
             {fieldOf(record, record.book()), fieldOf(record, record.page()), fieldOf(record, record.line()),
              entryText(record, months), reasonOf(line, checks, locale)})
            appendCsvField(csv, value.toUtf8().toStdString());
        csv.append("\r\n");
    }
    return std::string(csv.view());
}

} // namespace birth
