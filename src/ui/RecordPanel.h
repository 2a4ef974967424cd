#pragma once
// The record on show: fifteen captions with their values on a pale-blue panel,
// grouped by separator lines. The captions and values of the field the records are
// sorted by are blue; while a re-sort runs, an arrow points at that field.

#include <QFrame>
#include <array>
#include <optional>

#include "core/output/RecordRows.h"
#include "core/records/Conversions.h"
#include "core/sorting/SortOrder.h"

class QLabel;

namespace birth {

class BirthRecord;

class RecordPanel : public QFrame {
    Q_OBJECT

  public:
    // The panel's place, at design scale in the window's coordinates.
    static constexpr QPoint kDesignOrigin{18, 5};

    RecordPanel(const MonthNames& monthNames, QWidget* parent);

    void showRecord(const BirthRecord& record);
    void clear();

    QString caption(RecordRow row) const;
    QString value(RecordRow row) const;
    // The record as the clipboard takes it, under `title`.
    QString clipboardText(const QString& title) const;

    // Blue for the rows `order` sorts by, black for the others.
    void highlightSortField(SortOrder order);
    // Every row black, as printed.
    void clearSortHighlight();
    void showSortIndicator(SortOrder order);
    void hideSortIndicator();

    // The look of the printed page follows the panel's.
    QFont captionFont() const;
    QFont valueFont() const;
    QColor textColor() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void createSeparators();
    void createRows();
    void createSortIndicator();
    void colourSortRows(std::optional<SortOrder> highlighted);
    QLabel* captionLabel(RecordRow row) const { return m_captions[rowIndex(row)]; }
    QLabel* valueLabel(RecordRow row) const { return m_values[rowIndex(row)]; }

    const MonthNames& m_monthNames;
    std::array<QLabel*, kRecordRowCount> m_captions{};
    std::array<QLabel*, kRecordRowCount> m_values{};
    QLabel* m_sortIndicator = nullptr;
};

} // namespace birth
