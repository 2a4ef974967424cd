#include "ui/find/FoundRecordsModel.h"

#include <QFont>
#include <QGuiApplication>
#include <QPalette>
#include <algorithm>
#include <utility>

#include "core/records/BirthRecord.h"
#include "shared/text/DisplayText.h"
#include "shared/text/RecordText.h"
#include "ui/widgets/BusyCursor.h"

namespace birth {

static_assert(static_cast<int>(FoundColumn::Name) == FoundRecordsModel::NameColumn &&
              static_cast<int>(FoundColumn::PlaceInBook) == FoundRecordsModel::PlaceInBookColumn);

FoundRecordsModel::FoundRecordsModel(MonthNames monthNames, const Collation& collation, QObject* parent)
    : QAbstractTableModel(parent), m_monthNames(std::move(monthNames)), m_collation(collation)
{
}

void FoundRecordsModel::setRecords(std::vector<const BirthRecord*> records, FoundColumn givenOrder,
                                   const BirthRecord* marked, std::vector<const BirthRecord*> apart)
{
    beginResetModel();
    m_given = std::move(records);
    m_givenApart = std::move(apart);
    if (givenOrder != m_givenOrder) {
        m_givenOrder = givenOrder;
        m_sortColumn = givenOrder;
        m_direction = SortDirection::Ascending;
    }
    m_marked = marked;
    applyOrder();
    endResetModel();
}

void FoundRecordsModel::sort(int column, Qt::SortOrder order)
{
    if (column < 0 || column >= ColumnCount)
        return;
    // A list of many thousands takes a moment when each row needs a key.
    const BusyCursor busy;
    beginResetModel();
    m_sortColumn = static_cast<FoundColumn>(column);
    m_direction = order == Qt::AscendingOrder ? SortDirection::Ascending : SortDirection::Descending;
    applyOrder();
    endResetModel();
}

Qt::SortOrder FoundRecordsModel::sortOrder() const
{
    return m_direction == SortDirection::Ascending ? Qt::AscendingOrder : Qt::DescendingOrder;
}

void FoundRecordsModel::applyOrder()
{
    m_records = sortFound(m_given, m_givenOrder, m_sortColumn, m_direction, m_collation);
    const std::vector<const BirthRecord*> apart =
        sortFound(m_givenApart, m_givenOrder, m_sortColumn, m_direction, m_collation);
    m_records.insert(m_records.end(), apart.begin(), apart.end());
}

const BirthRecord* FoundRecordsModel::recordAt(int row) const
{
    return row >= 0 && row < rowCount() ? m_records[static_cast<std::size_t>(row)] : nullptr;
}

void FoundRecordsModel::setMarked(const BirthRecord* marked)
{
    const int before = markedRow();
    m_marked = marked;
    for (const int row : {before, markedRow()}) {
        if (row >= 0)
            emit dataChanged(index(row, 0), index(row, ColumnCount - 1), {Qt::FontRole});
    }
}

int FoundRecordsModel::markedRow() const
{
    const auto found = std::find(m_records.begin(), m_records.end(), m_marked);
    return m_marked && found != m_records.end() ? static_cast<int>(found - m_records.begin()) : -1;
}

int FoundRecordsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_records.size());
}

int FoundRecordsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant FoundRecordsModel::data(const QModelIndex& index, int role) const
{
    const BirthRecord* record = recordAt(index.row());
    if (!record)
        return {};
    const bool marked = record == m_marked;
    switch (role) {
    case Qt::DisplayRole:
        return text(*record, index.column());
    case Qt::FontRole:
        if (marked) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    case Qt::ForegroundRole:
        if (isApart(index.row()))
            return QGuiApplication::palette().brush(QPalette::PlaceholderText);
        return {};
    case Qt::ToolTipRole:
        if (isApart(index.row()))
            return tr("Parents of the same names, another couple");
        return {};
    case Qt::AccessibleDescriptionRole:
        if (marked)
            return tr("the record shown");
        return isApart(index.row()) ? tr("parents of the same names, another couple") : QVariant();
    default:
        return {};
    }
}

QVariant FoundRecordsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::InitialSortOrderRole)
        return Qt::AscendingOrder; // a click on another column sorts it from its smallest
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case NameColumn:
        return tr("Name");
    case BirthDateColumn:
        return tr("Date of birth");
    case FatherColumn:
        return tr("Father");
    case MotherColumn:
        return tr("Mother");
    case PlaceInBookColumn:
        return tr("Book/Page/Line");
    default:
        return {};
    }
}

QString FoundRecordsModel::text(const BirthRecord& record, int column) const
{
    switch (column) {
    case NameColumn:
        return listedNameOf(record);
    case BirthDateColumn:
        return shownBirthDate(record.keptBirthDate(), m_monthNames);
    case FatherColumn:
        return fromRecordText(record.father(), record.encoding());
    case MotherColumn:
        return fromRecordText(record.mother(), record.encoding());
    case PlaceInBookColumn:
        return placeInBookOf(record);
    default:
        return {};
    }
}

} // namespace birth
