// Going to a book and page, or to the first record of a father, mother, birth
// place or residence.

#include <QApplication>
#include <QComboBox>
#include <QLabel>

#include "app/BusyCursor.h"
#include "app/Dialogs.h"
#include "app/RecordText.h"
#include "app/TForm1.h"

namespace birth {

void TForm1::runFieldSearch(SearchField field, const QComboBox* box)
{
    const BusyCursor busy;
    QApplication::processEvents();
    if (const std::optional<std::uint32_t> found = FindFirst(*Records, field, toRecordText(box->currentText())))
        showRecord(static_cast<std::int32_t>(*found));
}

void TForm1::btnFatherClick() { runFieldSearch(SearchField::Father, cbFather); }
void TForm1::btnMotherClick() { runFieldSearch(SearchField::Mother, cbMother); }
void TForm1::btnFindPOBClick() { runFieldSearch(SearchField::BirthPlace, cbPOB); }
void TForm1::btnFindResClick() { runFieldSearch(SearchField::Residence, cbRes); }

void TForm1::btnGoClick()
{
    const BusyCursor busy;
    QApplication::processEvents();
    const std::string book = toRecordText(cbBook->currentText());
    const std::string pageKey = PageKey(toRecordText(cbPage->currentText()));
    const std::string lastPage = cbPage->count() > 0 ? toRecordText(cbPage->itemText(cbPage->count() - 1)) : std::string();
    if (!PageKeyInRange(pageKey, lastPage)) {
        m_dialogs.showError(this, fromUtf8(kPageOutOfRange));
        const int shownPage = cbPage->findText(lblPage->text(), Qt::MatchFixedString);
        cbPage->setCurrentIndex(shownPage);
        if (shownPage < 0)
            cbPage->setEditText(QString());
        return;
    }
    if (const std::optional<std::uint32_t> found = FindBookPage(*Records, book, pageKey))
        showRecord(static_cast<std::int32_t>(*found));
}

} // namespace birth
