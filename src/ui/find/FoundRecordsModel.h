#pragma once
// The records a find lists, one row each: the name "Last, First", the date of
// birth as the record panel shows it, father, mother, and book/page/line. A row's
// texts are made only when a view asks for them, so a list of thousands of records
// is replaced at once. One record may be marked (in bold): the record shown. A view
// sorts the rows by a column (FoundOrder); a list keeps the order last chosen while
// the lists given come in the same order, and another kind of list starts in its own.
// Records set apart (the births to other couples of the same names) come below the
// others whatever the order, greyed, each group sorted alike.

#include <QAbstractTableModel>
#include <vector>

#include "core/people/FoundOrder.h"
#include "core/records/Conversions.h"

namespace birth {

class BirthRecord;
class Collation;

class FoundRecordsModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    enum Column { NameColumn, BirthDateColumn, FatherColumn, MotherColumn, PlaceInBookColumn, ColumnCount };

    // `collation` is the pick lists' and must outlive the model.
    FoundRecordsModel(MonthNames monthNames, const Collation& collation, QObject* parent);

    // `records` and `apart` come in the order of `givenOrder`.
    void setRecords(std::vector<const BirthRecord*> records, FoundColumn givenOrder,
                    const BirthRecord* marked = nullptr, std::vector<const BirthRecord*> apart = {});
    // The records as the list shows them, top to bottom.
    const std::vector<const BirthRecord*>& records() const { return m_records; }
    const BirthRecord* recordAt(int row) const;
    int sortColumn() const { return static_cast<int>(m_sortColumn); }
    Qt::SortOrder sortOrder() const;
    // Marks `marked` instead, the rows and their order as they are.
    void setMarked(const BirthRecord* marked);
    // The row of the marked record; -1 when none is marked.
    int markedRow() const;
    // Whether the row shows a record set apart.
    bool isApart(int row) const { return row >= static_cast<int>(m_given.size()) && row < rowCount(); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    void sort(int column, Qt::SortOrder order) override;

  private:
    QString text(const BirthRecord& record, int column) const;
    void applyOrder();

    // A copy of its own: the window's goes before the window's child widgets do.
    const MonthNames m_monthNames;
    const Collation& m_collation;
    std::vector<const BirthRecord*> m_given;
    std::vector<const BirthRecord*> m_givenApart;
    FoundColumn m_givenOrder = FoundColumn::Name;
    FoundColumn m_sortColumn = FoundColumn::Name;
    SortDirection m_direction = SortDirection::Ascending;
    std::vector<const BirthRecord*> m_records; // in the order shown
    const BirthRecord* m_marked = nullptr;
};

} // namespace birth
