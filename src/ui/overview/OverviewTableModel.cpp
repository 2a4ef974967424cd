/*
 * Answers a view by calling the column's cell function for the row each time, and keeps no cell
 * values. What a cell function reads must therefore stay valid until the next setTable. The type
 * of the value it returns decides how the cell is aligned.
 */
#include "ui/overview/OverviewTableModel.h"

#include <utility>

namespace birth {

namespace {
bool isNumber(const QVariant& value)
{
    return value.typeId() == QMetaType::Int || value.typeId() == QMetaType::UInt ||
           value.typeId() == QMetaType::LongLong || value.typeId() == QMetaType::ULongLong;
}
} // namespace

void OverviewTableModel::setTable(std::vector<Column> columns, int rows)
{
    // Columns and row count change within one reset, so no view pairs the new cells with the old
    // count.
    beginResetModel();
    m_columns = std::move(columns);
    m_rows = rows;
    endResetModel();
}

int OverviewTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

int OverviewTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_columns.size());
}

QVariant OverviewTableModel::data(const QModelIndex& index, int role) const
{
    // Other roles end here, before the cell is made, so a view asking for a font or a colour costs
    // no cell.
    if (!index.isValid() ||
        (role != Qt::DisplayRole && role != Qt::ToolTipRole && role != Qt::TextAlignmentRole))
        return {};
    const QVariant value = m_columns[static_cast<std::size_t>(index.column())].cell(index.row());
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(isNumber(value) ? Qt::AlignRight | Qt::AlignVCenter
                                                   : Qt::AlignLeft | Qt::AlignVCenter);
    // A text wider than its column shows whole in its tooltip.
    return value;
}

QVariant OverviewTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= static_cast<int>(m_columns.size()))
        return {};
    return m_columns[static_cast<std::size_t>(section)].heading;
}

} // namespace birth
