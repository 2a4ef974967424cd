#pragma once
// The records a find lists, one row each: the name "Last, First", the date of
// birth as the record panel shows it, father, mother, and book/page/line. A row's
// texts are made only when a view asks for them, so a list of thousands of records
// is replaced at once. One record may be marked (in bold): the record shown.

#include <QAbstractTableModel>
#include <vector>

#include "core/records/Conversions.h"

namespace birth {

class BirthRecord;

class FoundRecordsModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    enum Column { NameColumn, BirthDateColumn, FatherColumn, MotherColumn, PlaceInBookColumn, ColumnCount };

    FoundRecordsModel(const MonthNames& monthNames, QObject* parent);

    void setRecords(std::vector<const BirthRecord*> records, const BirthRecord* marked = nullptr);
    const std::vector<const BirthRecord*>& records() const { return m_records; }
    const BirthRecord* recordAt(int row) const;
    // The row of the marked record; -1 when none is marked.
    int markedRow() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  private:
    QString text(const BirthRecord& record, int column) const;

    const MonthNames& m_monthNames;
    std::vector<const BirthRecord*> m_records;
    const BirthRecord* m_marked = nullptr;
};

} // namespace birth
