// Showing one record: LoadLabels, ClearLabels and the show step.

#include "app/RecordDisplay.h"

#include <QComboBox>
#include <QLabel>

#include "app/RecordText.h"
#include "app/TForm1.h"
#include "records/Conversions.h"
#include "records/TextRoutines.h"

namespace birth {

namespace {

QString counterNumber(const QLocale& locale, std::int64_t value)
{
    return locale.toString(static_cast<qlonglong>(value)).rightJustified(6, QLatin1Char(' '));
}

} // namespace

MonthNames localeMonthNames(const QLocale& locale)
{
    MonthNames names;
    for (int month = 1; month <= 12; ++month)
        names[month - 1] = locale.monthName(month, QLocale::LongFormat).toStdU16String();
    return names;
}

QString recordCounterText(const QLocale& locale, std::int64_t index, std::int64_t count)
{
    return QStringLiteral("Record # ") + counterNumber(locale, index + 1) + QStringLiteral(" of ") +
           counterNumber(locale, count);
}

QString sexText(const QString& stored)
{
    if (stored.startsWith(QLatin1Char('F')))
        return QStringLiteral("Female");
    if (stored.startsWith(QLatin1Char('M')))
        return QStringLiteral("Male");
    return stored;
}

void TForm1::showRecord(std::int32_t index)
{
    CurrentIndex = index;
    CurrentRecord = Records->ref(static_cast<std::uint32_t>(index));
    LoadLabels(this, *CurrentRecord);
}

void TForm1::LoadLabels(QObject* /*sender*/, const BirthRecord& record)
{
    Label15->setText(recordCounterText(m_locale, CurrentIndex, Records->count()));
    lblBook->setText(fromRecordText(record.Book.view()));
    const QString page = fromRecordText(record.Page.view());
    lblPage->setText(page);
    cbPage->setCurrentIndex(cbPage->findText(page, Qt::MatchFixedString));
    lblLine->setText(fromRecordText(record.LineNo.view()));
    lblFName->setText(fromRecordText(record.FirstName.view()));
    lblLName->setText(fromRecordText(record.LastName.view()));
    lblSex->setText(sexText(fromRecordText(record.Sex.view())));
    lblRace->setText(fromRecordText(record.Color.view()));
    lblFather->setText(fromRecordText(record.Father.view()));
    lblMother->setText(fromRecordText(record.Mother.view()));
    lblRes->setText(fromRecordText(record.Residence.view()));
    lblOcc->setText(fromRecordText(record.Occupation.view()));
    lblDOB->setText(QString::fromStdU16String(FormatBirthDate(record.BirthDate.view(), m_monthNames)));
    lblPlace->setText(fromRecordText(record.BirthPlace.view()));
    lblDate->setText(fromRecordText(record.RecordDate.view()));
    lblNotes->setText(fromRecordText(record.Notes.view()));
}

void TForm1::ClearLabels()
{
    for (QLabel* label : {Label15, lblBook, lblPage, lblLine, lblFName, lblLName, lblSex, lblRace, lblFather,
                          lblMother, lblRes, lblOcc, lblDOB, lblPlace, lblDate, lblNotes})
        label->clear();
}

} // namespace birth
