#pragma once
// A table of the overview on screen: a click on a column's heading sorts by it; a row
// clicked, or chosen by the keys, tells which row of the table as given it is.

#include <QTableView>
#include <vector>

#include "ui/overview/OverviewTableModel.h"

class QSortFilterProxyModel;

namespace birth {

class OverviewTable : public QTableView {
    Q_OBJECT

  public:
    OverviewTable(const QString& name, QWidget* parent);

    // Rows in the order given, whatever order the user chose before.
    void setTable(std::vector<OverviewTableModel::Column> columns, int rows);
    const OverviewTableModel& table() const { return *m_model; }

  signals:
    // The row as given to setTable.
    void rowChosen(int row);

  private:
    void chooseRow(const QModelIndex& index);

    OverviewTableModel* m_model;
    QSortFilterProxyModel* m_order;
};

// A chart above its table, the chart taking two thirds of the height, as the window grows too.
QWidget* chartAboveTable(QWidget* chart, OverviewTable* table, QWidget* parent);

} // namespace birth
