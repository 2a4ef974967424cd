// The birth-date search on the Birth date tab.

#include <QApplication>
#include <QComboBox>
#include <QPushButton>

#include "app/BusyCursor.h"
#include "app/Dialogs.h"
#include "app/RecordText.h"
#include "app/TForm1.h"

namespace birth {

void TForm1::fillDateBoxes()
{
    QStringList months{QStringLiteral("Any")};
    for (const std::u16string& name : m_monthNames)
        months.append(QString::fromStdU16String(name));
    cbMonth->addItems(months);
    QStringList days{QStringLiteral("Any")};
    for (int day = 1; day <= 31; ++day)
        days.append(QString::number(day));
    cbDay->addItems(days);
    cbMonth->setCurrentIndex(0);
    cbDay->setCurrentIndex(0);
}

void TForm1::btnBirthDateClick()
{
    const BusyCursor busy;
    QApplication::processEvents();
    MonthEntries monthEntries;
    for (int i = 0; i < cbMonth->count() && i < 13; ++i)
        monthEntries[static_cast<std::size_t>(i)] = cbMonth->itemText(i).toStdU16String();
    const DateChoice choice{ResolveMonth(cbMonth->currentText().toStdU16String(), monthEntries),
                            cbMonth->currentText().toStdString(), cbDay->currentText().toStdString(),
                            cbYear->currentText().toStdString()};
    const std::string invalid = ValidateSearchDate(choice, MinYear, MaxYear);
    if (!invalid.empty()) {
        m_dialogs.showError(this, fromUtf8(DateNotValidMessage(invalid)));
        return;
    }
    const std::optional<std::uint32_t> found = FindDate(*Records, DatePattern(choice), DateSearch.start);
    if (!found) {
        m_dialogs.showInformation(this, fromUtf8(kDateNotFound));
        DateSearch.reset();
        btnBirthDate->setText(fromUtf8(DateSearch.caption()));
        return;
    }
    DateSearch.found(*found, Records->count());
    btnBirthDate->setText(fromUtf8(DateSearch.caption()));
    showRecord(static_cast<std::int32_t>(*found));
}

void TForm1::btnNewSearchClick()
{
    cbDay->setCurrentIndex(0);
    cbMonth->setCurrentIndex(0);
    cbYear->setCurrentIndex(0);
    DateSearch.reset();
    btnBirthDate->setText(fromUtf8(DateSearch.caption()));
}

} // namespace birth
