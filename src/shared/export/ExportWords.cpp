/*
 * Builds translated texts for exports and for single records. exportTexts gathers names, captions,
 * months and notes into one struct of UTF-8 strings, some with their %1 places still open, while
 * citationText and exportedText fill their places at once and return finished text.
 */
#include "shared/export/ExportWords.h"

#include <QCoreApplication>

#include "core/export/DateForms.h"
#include "core/records/BirthRecord.h"
#include "shared/files/FileNames.h"
#include "shared/text/DisplayText.h"
#include "shared/text/RecordText.h"
#include "shared/text/RowCaptions.h"

namespace birth {

namespace {

// The translation context of these texts.
struct ExportWords {
    Q_DECLARE_TR_FUNCTIONS(ExportWords)
};

} // namespace

ExportTexts exportTexts(const QLocale& locale, const RegisterDetails& details)
{
    ExportTexts texts;
    texts.programName = registerTitle().toStdString();
    texts.title = registerTitleOf(details).toStdString();
    texts.repository = details.repository.toStdString();
    texts.place = details.place.toStdString();
    for (const RecordField row : kShownRows)
        texts.captions[rowIndex(row)] = rowCaption(row).toStdString();
    texts.months = localeMonthNames(locale);
    texts.birthDateWords = birthDateWords();
    texts.female = sexText(QStringLiteral("F")).toStdString();
    texts.male = sexText(QStringLiteral("M")).toStdString();
    // No arg() follows, so "%1" and "%2" go out unfilled, as they do in the record place and the
    // two birth notes below.
    texts.bookTitle = ExportWords::tr("%1, Book %2").toStdString();
    texts.recordPlace = ExportWords::tr("Book %1, page %2, line %3").toStdString();
    texts.isoDateCaption = ExportWords::tr("Birth date (ISO 8601)").toStdString();
    texts.fatherOwnRecordCaption = ExportWords::tr("Father's own record").toStdString();
    texts.motherOwnRecordCaption = ExportWords::tr("Mother's own record").toStdString();
    texts.ownBirthNote = ExportWords::tr("Own birth record: %1").toStdString();
    texts.possibleBirthsNote = ExportWords::tr("Possible own birth records: %1").toStdString();
    return texts;
}

QString exportedText(const QLocale& locale, std::size_t count, const QString& path)
{
    // The folder is cut off before shownPath, which may turn "/" into another separator. Without a
    // "/" lastIndexOf gives -1, and mid(0) keeps the whole path.
    const QString fileName = shownPath(path.mid(path.lastIndexOf(QLatin1Char('/')) + 1));
    if (count == 1)
        return ExportWords::tr("Exported 1 record to %1").arg(fileName);
    return ExportWords::tr("Exported %1 records to %2")
        .arg(locale.toString(static_cast<qulonglong>(count)), fileName);
}

QString citationText(const BirthRecord& record, const MonthNames& months, const QString& title)
{
    const auto text = [&record](std::string_view bytes) {
        return fromRecordText(bytes, record.encoding()).trimmed();
    };
    // The outer trim drops the space that join leaves beside an empty name: "" and "Witt" give "
    // Witt", then "Witt".
    const QString name =
        QStringList{text(record.firstName()), text(record.lastName())}.join(QLatin1Char(' ')).trimmed();
    const QString date = QString::fromStdU16String(citationDate(record.keptBirthDate(), months));
    // One arg() call fills all four places, so a "%4" inside a record's value stays as written.
    // The title is joined outside it for the same reason.
    const QString place =
        title + ExportWords::tr(", Book %1, page %2, line %3: birth of %4")
                    .arg(text(record.book()), text(record.page()), text(record.line()), name);
    if (date.isEmpty())
        return place + QLatin1Char('.');
    return place + QStringLiteral(", ") + date + QLatin1Char('.');
}

} // namespace birth
