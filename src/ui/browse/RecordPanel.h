#pragma once
// The record on show: fifteen captions with their values on a pale-blue panel,
// grouped by separator lines. The captions and values of the field the records are
// sorted by are blue; while a re-sort runs, an arrow points at that field. The values
// take the panel's width as it grows; one longer than that ends in "…", whole in its
// tooltip.

#include <QFrame>
#include <array>

#include "core/output/RecordRows.h"
#include "core/records/Conversions.h"
#include "core/sorting/SortOrder.h"

class QLabel;

namespace birth {

class BirthRecord;
class ElidedLabel;
class StretchLayout;

class RecordPanel : public QFrame {
    Q_OBJECT

  public:
    // The panel's place, at design scale in the window's coordinates.
    static constexpr QPoint kDesignOrigin{18, 5};

    RecordPanel(MonthNames monthNames, QWidget* parent);

    void showRecord(const BirthRecord& record);
    void clear();

    // Blue for the rows `order` sorts by, black for the others.
    void highlightSortField(SortOrder order);
    void showSortIndicator(SortOrder order);
    void hideSortIndicator();

    // The printed page takes the panel's fonts.
    QFont captionFont() const;
    QFont valueFont() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void createSeparators(StretchLayout& layout);
    void createRows(StretchLayout& layout);
    void createSortIndicator();
    QLabel* captionLabel(RecordField row) const { return m_captions[rowIndex(row)]; }
    ElidedLabel* valueLabel(RecordField row) const { return m_values[rowIndex(row)]; }

    // A copy of its own: the window's goes before the window's child widgets do.
    const MonthNames m_monthNames;
    std::array<QLabel*, kRecordFieldCount> m_captions{};
    std::array<ElidedLabel*, kRecordFieldCount> m_values{};
    QLabel* m_sortIndicator = nullptr;
};

} // namespace birth
