/*
 * Shows the model's rows through a sorting proxy, so the view's row numbers can differ from those
 * of the table as given. setTable clears the sort, passes the new columns to the model and then
 * sizes them; a click or a key goes to chooseRow, which maps the row back before telling it.
 * chartAboveTable puts a chart and such a table into one splitter.
 */
#include "ui/overview/OverviewTable.h"

#include <QHeaderView>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <algorithm>
#include <utility>

namespace birth {

namespace {
// Any length: the splitter takes its sizes as shares.
constexpr int kSplitterUnit = 1000;
// In average characters.
constexpr int kWidestColumn = 32;
} // namespace

OverviewTable::OverviewTable(const QString& name, QWidget* parent)
    : QTableView(parent), m_model(new OverviewTableModel(this)), m_order(new QSortFilterProxyModel(this))
{
    setObjectName(name);
    m_order->setSourceModel(m_model);
    m_order->setSortLocaleAware(true);
    m_order->setSortCaseSensitivity(Qt::CaseInsensitive);
    setModel(m_order);
    setSortingEnabled(true);
    // setSortingEnabled sorts at once by the header's current column, so this comes after it to
    // bring back the order given.
    sortByColumn(-1, Qt::AscendingOrder);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setStretchLastSection(true);
    horizontalHeader()->setSortIndicatorShown(true);
    connect(this, &QTableView::clicked, this, &OverviewTable::chooseRow);
    connect(this, &QTableView::activated, this, &OverviewTable::chooseRow);
}

void OverviewTable::setTable(std::vector<OverviewTableModel::Column> columns, int rows)
{
    sortByColumn(-1, Qt::AscendingOrder);
    m_model->setTable(std::move(columns), rows);
    resizeColumnsToContents();
    // A column of long texts leaves the others in view; its tooltips show them whole.
    const int widest = kWidestColumn * fontMetrics().averageCharWidth();
    // With an average character of 7 pixels the limit is 224: a column of 600 shrinks to 224, one
    // of 90 keeps its width.
    for (int column = 0; column < m_model->columnCount(); ++column)
        setColumnWidth(column, std::min(columnWidth(column), widest));
}

void OverviewTable::chooseRow(const QModelIndex& index)
{
    // With the given row 7 sorted to the top, a click on the view's row 0 tells 7.
    if (index.isValid())
        emit rowChosen(m_order->mapToSource(index).row());
}

QWidget* chartAboveTable(QWidget* chart, OverviewTable* table, QWidget* parent)
{
    auto* splitter = new QSplitter(Qt::Vertical, parent);
    splitter->addWidget(chart);
    splitter->addWidget(table);
    splitter->setStretchFactor(0, 2);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({2 * kSplitterUnit, kSplitterUnit});
    splitter->setChildrenCollapsible(false);
    return splitter;
}

} // namespace birth
