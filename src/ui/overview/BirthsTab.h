#pragma once
// The overview's births over time: a bar for each year, a pale band for each year
// without an entry and a bar of the entries without a readable year, above a table
// of the decades (entries, boys, girls, sex not written). A bar or a row lists its
// records; a gap shows the first record after it.

#include <QWidget>
#include <vector>

#include "core/overview/RegisterOverview.h"
#include "ui/overview/BarChart.h"

class QAbstractItemModel;

namespace birth {

class BarChartView;
class OverviewTable;

class BirthsTab : public QWidget {
    Q_OBJECT

  public:
    explicit BirthsTab(QWidget* parent);

    // `births` must outlive what the tab shows of it, until the next call.
    void showBirths(const BirthsOverTime& births);
    const BarChartData& chart() const;
    const QAbstractItemModel& decades() const;

  signals:
    void recordsChosen(const QString& heading, const std::vector<const birth::BirthRecord*>& records);
    void recordChosen(const birth::BirthRecord* record);

  private:
    void chooseBar(int bar);
    void chooseDecade(int row);
    BarChartData chartOf(const BirthsOverTime& births) const;
    void listDecades();

    const BirthsOverTime* m_births = nullptr;
    BarChartView* m_chart;
    OverviewTable* m_decades;
};

} // namespace birth
