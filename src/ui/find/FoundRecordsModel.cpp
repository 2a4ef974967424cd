#include "ui/find/FoundRecordsModel.h"

#include <QFont>
#include <algorithm>

#include "core/records/BirthRecord.h"
#include "ui/common/RecordText.h"

namespace birth {

FoundRecordsModel::FoundRecordsModel(const MonthNames& monthNames, QObject* parent)
    : QAbstractTableModel(parent), m_monthNames(monthNames)
{
}

void FoundRecordsModel::setRecords(std::vector<const BirthRecord*> records, const BirthRecord* marked)
{
    beginResetModel();
    m_records = std::move(records);
    m_marked = marked;
    endResetModel();
}

const BirthRecord* FoundRecordsModel::recordAt(int row) const
{
    return row >= 0 && row < rowCount() ? m_records[static_cast<std::size_t>(row)] : nullptr;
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
    case Qt::AccessibleDescriptionRole:
        return marked ? tr("the record shown") : QVariant();
    default:
        return {};
    }
}

QVariant FoundRecordsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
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
    const auto fieldText = [&record](RecordField field) {
        return fromRecordText(record.text(field), record.encoding());
    };
    switch (column) {
    case NameColumn: {
        const QString last = fieldText(RecordField::LastName);
        return record.firstName().empty() ? last
                                          : last + QStringLiteral(", ") + fieldText(RecordField::FirstName);
    }
    case BirthDateColumn:
        return QString::fromStdU16String(formatBirthDate(record.birthDate(), m_monthNames));
    case FatherColumn:
        return fieldText(RecordField::Father);
    case MotherColumn:
        return fieldText(RecordField::Mother);
    case PlaceInBookColumn:
        return QStringList{fieldText(RecordField::Book), fieldText(RecordField::Page),
                           fieldText(RecordField::Line)}
            .join(QLatin1Char('/'));
    default:
        return {};
    }
}

} // namespace birth
