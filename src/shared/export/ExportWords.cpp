#include "shared/export/ExportWords.h"

#include <QCoreApplication>

#include "core/export/DateForms.h"
#include "core/records/BirthRecord.h"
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

ExportTexts exportTexts(const QLocale& locale)
{
    ExportTexts texts;
    texts.title = registerTitle().toStdString();
    for (const RecordField row : kShownRows)
        texts.captions[rowIndex(row)] = rowCaption(row).toStdString();
    texts.months = localeMonthNames(locale);
    texts.birthDateWords = birthDateWords();
    texts.female = sexText(QStringLiteral("F")).toStdString();
    texts.male = sexText(QStringLiteral("M")).toStdString();
    texts.bookTitle = ExportWords::tr("%1, Book %2").toStdString();
    texts.recordPlace = ExportWords::tr("Book %1, page %2, line %3").toStdString();
    texts.isoDateCaption = ExportWords::tr("Birth date (ISO 8601)").toStdString();
    return texts;
}

QString citationText(const BirthRecord& record, const MonthNames& months)
{
    const auto text = [&record](std::string_view bytes) {
        return fromRecordText(bytes, record.encoding()).trimmed();
    };
    const QString name =
        QStringList{text(record.firstName()), text(record.lastName())}.join(QLatin1Char(' ')).trimmed();
    const QString date = QString::fromStdU16String(citationDate(record.keptBirthDate(), months));
    const QString place =
        registerTitle() + ExportWords::tr(", Book %1, page %2, line %3: birth of %4")
                              .arg(text(record.book()), text(record.page()), text(record.line()), name);
    if (date.isEmpty())
        return place + QLatin1Char('.');
    return place + QStringLiteral(", ") + date + QLatin1Char('.');
}

} // namespace birth
