#pragma once
// A table of the overview: each column a heading and a cell of any row, made only
// when a view asks for it, so that a register's thousands of surnames are listed at
// once. A number's cell sorts as a number and stands at the right.

#include <QAbstractTableModel>
#include <functional>
#include <vector>

namespace birth {

class OverviewTableModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    struct Column {
        QString heading;
        std::function<QVariant(int row)> cell;
    };

    explicit OverviewTableModel(QObject* parent) : QAbstractTableModel(parent) {}

    void setTable(std::vector<Column> columns, int rows);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  private:
    std::vector<Column> m_columns;
    int m_rows = 0;
};

} // namespace birth
