/*
 * Shows the queued records as lines of text and asks for removals without making them. setRecords
 * rebuilds all lines from the records it is given, and removeSelected sends out a row number. The
 * records are read only while setRecords runs, and the window keeps just their text. Whether
 * Remove can be pressed follows the list's current row.
 */
#include "ui/print/PrintListWindow.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/records/BirthRecord.h"
#include "shared/text/RecordText.h"
#include "ui/widgets/DesignScale.h"

namespace birth {

namespace {

// Each field is decoded with the record's own encoding and trimmed before it is joined. The texts
// go to one arg call, which fills all places in a single pass, so a "%2" inside a name is not
// taken for a placeholder.
QString entryText(const BirthRecord& record)
{
    const auto text = [&record](std::string_view bytes) {
        return fromRecordText(bytes, record.encoding()).trimmed();
    };
    const QString name =
        QStringList{text(record.lastName()), text(record.firstName())}.join(QStringLiteral(", "));
    return PrintListWindow::tr("%1: Book %2, page %3, line %4")
        .arg(name, text(record.book()), text(record.page()), text(record.line()));
}

} // namespace

PrintListWindow::PrintListWindow(QWidget* mainWindow) : QDialog(mainWindow)
{
    setObjectName(QStringLiteral("printListWindow"));
    setWindowTitle(tr("Print List"));
    setModal(false);
    resize(scaled(480), scaled(320));

    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("printListEntries"));
    m_list->setAccessibleName(tr("Records in the print list"));

    auto* buttons = new QDialogButtonBox(this);
    m_removeButton = buttons->addButton(tr("&Remove"), QDialogButtonBox::ActionRole);
    m_removeButton->setObjectName(QStringLiteral("removeEntryButton"));
    QPushButton* close = buttons->addButton(QDialogButtonBox::Close);
    close->setObjectName(QStringLiteral("closePrintListButton"));
    connect(m_removeButton, &QPushButton::clicked, this, &PrintListWindow::removeSelected);
    connect(m_list, &QListWidget::currentRowChanged, this, &PrintListWindow::enableRemove);
    // The Close button has the reject role, so the box reports it as rejected.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    layout->addWidget(buttons);
    enableRemove();
}

void PrintListWindow::setRecords(const std::vector<const BirthRecord*>& records)
{
    // Read before clear, which leaves the list with no current row.
    const int selected = m_list->currentRow();
    m_list->clear();
    for (const BirthRecord* record : records)
        m_list->addItem(entryText(*record));
    // The row number is kept, not the record. With five lines and row 4 selected, a refill of four
    // gives min(4, 3) = 3, the new last line. If nothing was selected, or the list is now empty,
    // no row is chosen.
    if (m_list->count() > 0 && selected >= 0)
        m_list->setCurrentRow(std::min(selected, m_list->count() - 1));
    enableRemove();
}

QStringList PrintListWindow::entries() const
{
    QStringList texts;
    for (int row = 0; row < m_list->count(); ++row)
        texts.append(m_list->item(row)->text());
    return texts;
}

// The line stays in the list here; it goes when setRecords is next called without that record.
void PrintListWindow::removeSelected()
{
    if (const int row = m_list->currentRow(); row >= 0)
        emit removeRequested(row);
}

void PrintListWindow::enableRemove()
{
    m_removeButton->setEnabled(m_list->currentRow() >= 0);
}

} // namespace birth
