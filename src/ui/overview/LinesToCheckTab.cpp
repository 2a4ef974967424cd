/*
 * Shows the lines to check through one filtered list, m_listed, which holds pointers into the
 * result handed to showLines. Each change of result, book or ticked kinds rebuilds that list and
 * gives the table a new row count. The table's cells, a chosen row and the CSV text all go through
 * m_listed, so they agree on what is shown. The counts beside the kinds follow the book but not
 * the ticks.
 */
#include "ui/overview/LinesToCheckTab.h"

#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QSaveFile>
#include <QVBoxLayout>
#include <utility>

#include "core/records/BirthRecord.h"
#include "shared/report/LinesToCheckText.h"
#include "shared/text/RecordText.h"
#include "ui/overview/OverviewTable.h"
#include "ui/widgets/Dialogs.h"

namespace birth {

namespace {

// Where the line stands first, and what it holds last, as the longest.
enum Column { BookColumn, PageColumn, LineColumn, KindColumn, WhyColumn, TextColumn, ColumnCount };

} // namespace

LinesToCheckTab::LinesToCheckTab(Dialogs& dialogs, MonthNames monthNames, QWidget* parent)
    : QWidget(parent), m_dialogs(dialogs), m_monthNames(std::move(monthNames)),
      m_kinds(new QListWidget(this)), m_table(new OverviewTable(QStringLiteral("checkTable"), this)),
      m_saveButton(new QPushButton(tr("Save as CSV\u2026"), this))
{
    m_kinds->setObjectName(QStringLiteral("checkKindList"));
    m_kinds->setAccessibleName(tr("Kinds of lines to check"));
    for (std::size_t kind = 0; kind < kCheckKindCount; ++kind) {
        auto* item = new QListWidgetItem(m_kinds);
        // Without the selectable flag a kind can be ticked but not highlighted.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
    }
    // Room for one row per kind plus the frame above and below, so the list needs no scrolling.
    // The height comes from the first row, so the items must exist by now.
    m_kinds->setMaximumHeight(m_kinds->sizeHintForRow(0) * static_cast<int>(kCheckKindCount) +
                              2 * m_kinds->frameWidth());
    m_saveButton->setObjectName(QStringLiteral("saveChecksButton"));
    m_saveButton->setToolTip(tr("Saves the lines listed as a CSV file for a spreadsheet"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_saveButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_kinds);
    layout->addWidget(m_table, 1);
    layout->addLayout(buttons);
    // Connected after the items are made, since setting their check state above emits itemChanged
    // too.
    connect(m_kinds, &QListWidget::itemChanged, this, &LinesToCheckTab::listLines);
    connect(m_table, &OverviewTable::rowChosen, this, &LinesToCheckTab::chooseLine);
    connect(m_saveButton, &QPushButton::clicked, this, &LinesToCheckTab::saveAsCsv);
}

void LinesToCheckTab::showLines(const LinesToCheck& checks, const std::optional<std::string>& book,
                                const QString& folder)
{
    // Only the address is kept, and m_listed will point into its lines.
    m_checks = &checks;
    m_book = book;
    m_folder = folder;
    countKinds();
    listLines();
}

const QAbstractItemModel& LinesToCheckTab::lines() const
{
    return m_table->table();
}

QString LinesToCheckTab::kindCount(std::size_t kind) const
{
    return tr("%1: %L2").arg(checkKindName(static_cast<CheckKind>(kind))).arg(m_counts[kind]);
}

QStringList LinesToCheckTab::kindCounts() const
{
    QStringList counts;
    for (std::size_t kind = 0; kind < kCheckKindCount; ++kind)
        counts << kindCount(kind);
    return counts;
}

bool LinesToCheckTab::kindShown(CheckKind kind) const
{
    return m_kinds->item(static_cast<int>(kind))->checkState() == Qt::Checked;
}

// A book's own counts when one is chosen.
void LinesToCheckTab::countKinds()
{
    m_counts = {};
    // The ticks play no part here, so a hidden kind keeps its count and the user can see what
    // ticking it would bring back.
    for (const LineToCheck& line : m_checks->lines)
        if (!m_book || line.record->book() == *m_book)
            ++m_counts[static_cast<std::size_t>(line.kind)];
    // setText emits itemChanged, which would run listLines once for each kind.
    const QSignalBlocker blocker(m_kinds);
    for (std::size_t kind = 0; kind < kCheckKindCount; ++kind)
        m_kinds->item(static_cast<int>(kind))->setText(kindCount(kind));
}

void LinesToCheckTab::listLines()
{
    // The table still has its old row count, and its cells index m_listed, so nothing may read
    // them between this line and setTable.
    m_listed.clear();
    if (m_checks)
        for (const LineToCheck& line : m_checks->lines)
            if (kindShown(line.kind) && (!m_book || line.record->book() == *m_book))
                m_listed.push_back(&line);
    std::vector<OverviewTableModel::Column> columns;
    const QStringList headings = {tr("Book"), tr("Page"), tr("Line"), tr("Kind"), tr("Why"), tr("Text")};
    // Each column has a function that looks its row up in m_listed when a cell is asked for; no
    // texts are stored here. The column number is captured by value, as the loop variable is gone
    // by then.
    for (int column = 0; column < ColumnCount; ++column)
        columns.push_back({headings[column], [this, column](int row) -> QVariant {
                               return cellOf(*m_listed[static_cast<std::size_t>(row)], column);
                           }});
    m_table->setTable(std::move(columns), static_cast<int>(m_listed.size()));
    m_saveButton->setEnabled(!m_listed.empty());
}

QString LinesToCheckTab::cellOf(const LineToCheck& line, int column) const
{
    const BirthRecord& record = *line.record;
    switch (column) {
    case KindColumn:
        return checkKindName(line.kind);
    case BookColumn:
        return fromRecordText(record.book(), record.encoding());
    case PageColumn:
        return fromRecordText(record.page(), record.encoding());
    case LineColumn:
        return fromRecordText(record.line(), record.encoding());
    case TextColumn:
        return entryText(record, m_monthNames);
    case WhyColumn:
        return reasonOf(line, *m_checks, locale());
    default:
        return {};
    }
}

void LinesToCheckTab::chooseLine(int row)
{
    // The row is taken as an index into m_listed, so the table's rows must keep the order of that
    // list.
    emit recordChosen(m_listed[static_cast<std::size_t>(row)]->record);
}

// The lines listed, as the command line's report writes them, behind a byte-order
// mark for a spreadsheet, as the export's CSV is.
QByteArray LinesToCheckTab::csvText() const
{
    // A result of its own, with copies of just the lines listed. The span years go along because
    // the words for an impossible birth date can name them.
    LinesToCheck listed;
    listed.firstSpanYear = m_checks->firstSpanYear;
    listed.lastSpanYear = m_checks->lastSpanYear;
    for (const LineToCheck* line : m_listed)
        listed.lines.push_back(*line);
    return QByteArrayLiteral("\xEF\xBB\xBF") + QByteArray::fromStdString(linesToCheckCsv(listed, locale()));
}

void LinesToCheckTab::saveAsCsv()
{
    const std::optional<QString> path =
        m_dialogs.chooseSaveFile(this, tr("Save Lines to Check"),
                                 QDir(m_folder).filePath(tr("lines-to-check.csv")), tr("CSV (*.csv)"));
    // Without a path the save ends quietly, with no message.
    if (!path)
        return;
    // QSaveFile writes to a temporary file and puts it in place only at commit, so a failure at
    // any of the three steps leaves an existing file as it was.
    QSaveFile file(*path);
    if (!file.open(QIODevice::WriteOnly) || file.write(csvText()) < 0 || !file.commit())
        m_dialogs.showError(this, tr("The lines to check could not be saved."),
                            tr("%1: %2").arg(QDir::toNativeSeparators(*path), file.errorString()));
}

} // namespace birth
